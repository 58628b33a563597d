import { describe, expect, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';

// The page records that it was asked to save, and with which reason; it never answers, so the
// host goes on after its save time-out.
const recordSaveRequest = `
  await window.__SHELL_INTERNALS__.invoke('plugin:event|listen', {
    event: 'shell://before-exit',
    target: { kind: 'Any' },
    handler: window.__SHELL_INTERNALS__.transformCallback((e) => localStorage.setItem('asked', e.payload.reason)),
  });
  return null;`;

/** What the page stored before the last run ended, read by a new run on the same home. */
async function askedBefore(env: Record<string, string>): Promise<unknown> {
  const again = await Host.start({ env });
  try {
    return await again.eval(`return localStorage.getItem('asked')`);
  } finally {
    await again.stop();
  }
}

describe('ending the program', () => {
  it('on closing the window asks the page first, ends with 0, and what the page stored is there next time', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(recordSaveRequest);
      await host.eval(`setTimeout(() => document.querySelector('[data-titlebar-control="close"]').click(), 100); return null;`);
      expect(await host.exited).toBe(0);
      expect(await askedBefore(home.env)).toBe('close');
    } finally {
      home.remove();
    }
  });

  it.each(['SIGTERM', 'SIGHUP'] as const)('on %s asks the page first, as closing the window does', async (signal) => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(recordSaveRequest);
      process.kill(host.pid, signal);
      expect(await host.exited).toBe(0);
      expect(await askedBefore(home.env)).toBe('close');
    } finally {
      home.remove();
    }
  });
});
