import { describe, expect, it } from 'vitest';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { until } from './support/shelf.ts';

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

// The page answers each request to save with the next list of commands of its plan, and stores
// how often it was asked and what the host told it. The app's own answer is held back.
const answerWithPlan = (plan: string[][]) => `
  window.plan = ${JSON.stringify(plan)};
  const realFetch = window.fetch;
  const send = (command) => realFetch('ipc://localhost/' + encodeURIComponent(command), {
    method: 'POST', body: '{}', headers: { 'Content-Type': 'application/json' },
  });
  window.fetch = (url, init) => (String(url).includes(encodeURIComponent('plugin:app|exit_')) ? new Promise(() => {}) : realFetch(url, init));
  await window.__SHELL_INTERNALS__.invoke('plugin:event|listen', {
    event: 'shell://before-exit',
    target: { kind: 'Any' },
    handler: window.__SHELL_INTERNALS__.transformCallback(async (e) => {
      localStorage.setItem('asked', String(Number(localStorage.getItem('asked') ?? 0) + 1));
      localStorage.setItem('request', JSON.stringify({ ...e.payload, handled: window.__SHELL_INTERNALS__.keyPressesHandled() }));
      for (const command of window.plan.shift() ?? []) await send(command);
      localStorage.setItem('answered', localStorage.getItem('asked'));
    }),
  });
  window.addEventListener('keydown', (e) => (window.lastKey = e.key));
  return null;`;

const held = 'plugin:app|exit_held';
const cancelled = 'plugin:app|exit_cancelled';
const ready = 'plugin:app|exit_ready';

/** Asks the host to close the window, as the page's close button does. */
const closeWindow = (host: Host) =>
  host.eval(`setTimeout(() => window.__SHELL_INTERNALS__.invoke('plugin:window|close'), 50); return null;`);

/** What the page stored before the last run ended, read by a new run on the same home. */
async function storedBefore(env: Record<string, string>, key: string): Promise<string | null> {
  const again = await Host.start({ env });
  try {
    return await again.eval<string | null>(`return localStorage.getItem(${JSON.stringify(key)})`);
  } finally {
    await again.stop();
  }
}

describe('a page that could not store everything', () => {
  it.each([
    ['a second close of the window', closeWindow],
    ['SIGTERM', (host: Host) => process.kill(host.pid, 'SIGTERM')],
    ['SIGHUP', (host: Host) => process.kill(host.pid, 'SIGHUP')],
  ])('keeps the window open past the save time-out while the writer is asked; %s then ends the program', async (_, end) => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(answerWithPlan([[held]]));
      await closeWindow(host);
      await until(host, `return localStorage.getItem('answered') === '1';`);
      // Longer than the host waits for a page that does not answer, on the page's own clock.
      expect(await host.eval(`await new Promise((resolve) => setTimeout(resolve, 4000)); return 'still open';`)).toBe('still open');
      await end(host);
      expect(await host.exited).toBe(0);
      expect(await storedBefore(home.env, 'asked')).toBe('1');
    } finally {
      home.remove();
    }
  });

  it.each([
    ['closes once the writer chooses to close', [[held, ready]], '1'],
    ['stays when the writer chooses to stay, and asks the page again at the next close', [[held, cancelled], [ready]], '2'],
  ])('%s', async (_, plan, asked) => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(answerWithPlan(plan));
      await closeWindow(host);
      if (plan.length > 1) {
        await until(host, `return localStorage.getItem('answered') === '1';`);
        await closeWindow(host);
      }
      expect(await host.exited).toBe(0);
      expect(await storedBefore(home.env, 'asked')).toBe(asked);
    } finally {
      home.remove();
    }
  });
});

describe('keys pressed right before the program ends', () => {
  it('are counted for the page as the display delivered them: a key the page leaves to the window counts once', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(answerWithPlan([[ready]]));
      const xid = String((await host.geometry()).xid);
      await xdotool('windowfocus', '--sync', xid);
      // Shift goes unhandled by the page, and the web view hands it back to the window.
      await xdotool('type', '--delay', '20', 'aBc');
      await until(host, `return window.lastKey === 'c';`);
      await closeWindow(host);
      expect(await host.exited).toBe(0);
      const request = JSON.parse((await storedBefore(home.env, 'request'))!);
      expect(request).toEqual({ reason: 'close', keys: request.handled, handled: expect.any(Number) });
      expect(request.handled).toBeGreaterThanOrEqual(3);
    } finally {
      home.remove();
    }
  });
});
