import { describe, expect, it } from 'vitest';
import { userAgentDeviceName } from './userAgentName';

describe('userAgentDeviceName', () => {
  it.each([
    [
      'vendor and model lead the name',
      'Mozilla/5.0 (Linux; Android 13; SM-S918B) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.6099.144 Mobile Safari/537.36',
      'Samsung SM-S918B (Android 13) - Chrome 120.0.6099.144',
    ],
    [
      'a model without vendor stands alone',
      'Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36',
      'K (Android 10) - Chrome 120.0.0.0',
    ],
    [
      'no device: the OS name appears twice',
      'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.0.0',
      'Windows (Windows 10) - Edge 120.0.0.0',
    ],
    [
      'an unknown OS version leaves a blank before the parenthesis',
      'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36',
      'Linux (Linux ) - Chrome 120.0.0.0',
    ],
    ['nothing recognised', 'unknown-agent', 'Unknown OS (Unknown OS ) - Unknown Browser '],
  ])('%s', (_case, userAgent, name) => {
    expect(userAgentDeviceName(userAgent)).toBe(name);
  });
});
