import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../foundation/testing/waiting';
import type { DeviceInfoRecord } from './deviceInfo';

const userAgent =
  'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36';
const userAgentName = 'Windows (Windows 10) - Chrome 120.0.0.0';

type Answer = (command: string) => Promise<unknown>;

/** Stands in for the host: `__SHELL__`, the OS values and a command bridge answering with `answer`. */
function installHost(answer: Answer, os = { platform: 'windows', arch: 'x86_64' }) {
  const bridge = vi.fn(answer);
  window.__SHELL__ = {};
  window.__SHELL_OS_INTERNALS__ = os;
  window.__SHELL_INTERNALS__ = {
    invoke: bridge as ShellInternals['invoke'],
    transformCallback: vi.fn(() => 1),
    unregisterCallback: vi.fn(),
    keyPressesHandled: () => 0,
  };
  return bridge;
}

const hostAnswers: Record<string, unknown> = {
  get_computer_name: 'WRITER-PC',
  'plugin:app|identifier': 'com.example.writer',
  'plugin:app|version': '1.1.1',
};

/** The queries start when the module is evaluated, so each test evaluates it afresh. */
async function loadDeviceInfo() {
  vi.resetModules();
  return (await import('./deviceInfo')).DeviceInfo;
}

// The first evaluation transforms the view library, which takes seconds on a busy machine; later
// ones reuse the transform.
beforeAll(() => import('./deviceInfo'));

beforeEach(() => {
  vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(userAgent);
});

afterEach(() => {
  delete window.__SHELL__;
  delete window.__SHELL_INTERNALS__;
  delete window.__SHELL_OS_INTERNALS__;
});

describe('DeviceInfo loading', () => {
  it.each<[string, () => void, DeviceInfoRecord]>([
    [
      'desktop host',
      () => installHost(async (command) => hostAnswers[command]),
      { name: 'WRITER-PC', bundleId: 'com.example.writer', platform: 'windows', brand: 'x86_64', version: '1.1.1' },
    ],
    [
      'plain browser',
      () => {},
      { name: userAgentName, bundleId: 'unknown', platform: 'web', brand: 'unknown', version: '0.0.1' },
    ],
    [
      'host refusing the identifier query',
      () =>
        installHost(async (command) => {
          if (command === 'plugin:app|identifier') throw 'command not allowed';
          return hostAnswers[command];
        }),
      { name: 'WRITER-PC', bundleId: 'unknown', platform: 'windows', brand: 'x86_64', version: '1.1.1' },
    ],
    [
      'host failing the name and version queries',
      () =>
        installHost(async (command) => {
          if (command !== 'plugin:app|identifier') throw new Error('failed');
          return hostAnswers[command];
        }),
      { name: userAgentName, bundleId: 'com.example.writer', platform: 'windows', brand: 'x86_64', version: '0.0.1' },
    ],
    [
      'bridge without the OS values',
      () => {
        installHost(async (command) => hostAnswers[command]);
        delete window.__SHELL_OS_INTERNALS__;
      },
      { name: 'WRITER-PC', bundleId: 'com.example.writer', platform: 'web', brand: 'unknown', version: '1.1.1' },
    ],
  ])('%s: every query ends in a value or its fallback', async (_case, setUp, expected) => {
    setUp();
    const deviceInfo = await loadDeviceInfo();
    await waitFor(() => expect(deviceInfo.getVersion()).toBeDefined());
    expect(deviceInfo.getDeviceInfo()).toEqual(expected);
    expect({
      name: deviceInfo.getDeviceName(),
      bundleId: deviceInfo.getBundleId(),
      platform: deviceInfo.getPlatform(),
      brand: deviceInfo.getBrand(),
      version: deviceInfo.getVersion(),
    }).toEqual(expected);
  });

  it('asks one query at a time, each value appearing only when its own query ends', async () => {
    const pending = new Map<string, (value: unknown) => void>();
    const bridge = installHost((command) => new Promise((resolve) => pending.set(command, resolve)));
    const deviceInfo = await loadDeviceInfo();
    const asked: string[] = [];
    /** Waits for `command` to be the latest query, with nothing sent after it, then answers it. */
    const answer = async (command: string) => {
      asked.push(command);
      await waitFor(() => expect(pending.has(command)).toBe(true));
      expect(bridge.mock.calls.map(([sent]) => sent)).toEqual(asked);
      pending.get(command)!(hostAnswers[command]);
    };

    expect(deviceInfo.getDeviceInfo()).toEqual({
      name: undefined,
      bundleId: undefined,
      platform: undefined,
      brand: undefined,
      version: undefined,
    });
    expect(deviceInfo.isDesktopApp()).toBe(true);
    expect(deviceInfo.isWindowsPlatform()).toBe(false);

    await answer('get_computer_name');
    await waitFor(() => expect(deviceInfo.getDeviceName()).toBe('WRITER-PC'));
    expect(deviceInfo.getBundleId()).toBeUndefined();
    expect(deviceInfo.isWindowsPlatform()).toBe(false);

    await answer('plugin:app|identifier');
    await waitFor(() => expect(deviceInfo.getBundleId()).toBe('com.example.writer'));
    expect(deviceInfo.isWindowsPlatform()).toBe(true);
    expect(deviceInfo.getBrand()).toBe('x86_64');
    expect(deviceInfo.getVersion()).toBeUndefined();

    await answer('plugin:app|version');
    await waitFor(() => expect(deviceInfo.getVersion()).toBe('1.1.1'));
    expect(bridge).toHaveBeenCalledTimes(3);
    expect(bridge).toHaveBeenCalledWith('get_computer_name', {}, undefined);
  });

  it('hands out a new record on each call', async () => {
    const deviceInfo = await loadDeviceInfo();
    const first = deviceInfo.getDeviceInfo();
    first.name = 'changed';
    expect(deviceInfo.getDeviceInfo()).not.toBe(first);
    await waitFor(() => expect(deviceInfo.getVersion()).toBeDefined());
    expect(deviceInfo.getDeviceName()).toBe(userAgentName);
  });
});

describe('DeviceInfo platform tests', () => {
  it.each([
    ['windows', { web: false, macos: false, windows: true }],
    ['macos', { web: false, macos: true, windows: false }],
    ['linux', { web: false, macos: false, windows: false }],
  ])('host platform %s', async (platform, expected) => {
    installHost(async (command) => hostAnswers[command], { platform, arch: 'x86_64' });
    const deviceInfo = await loadDeviceInfo();
    await waitFor(() => expect(deviceInfo.getVersion()).toBeDefined());
    expect({
      web: deviceInfo.isWebPlatform(),
      macos: deviceInfo.isMacosPlatform(),
      windows: deviceInfo.isWindowsPlatform(),
    }).toEqual(expected);
    expect(deviceInfo.isDesktopApp()).toBe(true);
  });

  it('in a plain browser: web, not the desktop app, never native or a virtual keyboard', async () => {
    const deviceInfo = await loadDeviceInfo();
    await waitFor(() => expect(deviceInfo.getVersion()).toBeDefined());
    expect(deviceInfo.isWebPlatform()).toBe(true);
    expect(deviceInfo.isDesktopApp()).toBe(false);
    expect(deviceInfo.isNativePlatform()).toBe(false);
    expect(deviceInfo.isVirtualKeyboard()).toBe(false);
  });
});
