// Ending the program in the real host: the page is asked to save first, and nothing it can do
// keeps the program from ending within the bounds stated in the README; nothing a writer typed
// is lost on the way, however slow the storage, and text that storage refused is asked about.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { copyAsAnotherProgram, Host, isolatedHome, sleep, xdotool } from './support/host.ts';
import { clickUntil, createAndOpenBook, storedData, until } from './support/shelf.ts';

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

// The page answers each request to save with the next list of commands of its plan ("key": it
// waits for the writer to press a key), and stores how often it was asked and what the host told
// it. The app's own answer is held back.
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
      for (const command of window.plan.shift() ?? []) {
        if (command !== 'key') await send(command);
        else await new Promise((resolve) => { window.waitingForKey = true; addEventListener('keydown', resolve, { once: true }); });
      }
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
      // Longer than the host waits for a page that says nothing, on the page's own clock.
      expect(await host.eval(`await new Promise((resolve) => setTimeout(resolve, 16000)); return 'still open';`)).toBe('still open');
      await end(host);
      expect(await host.exited).toBe(0);
      expect(await storedBefore(home.env, 'asked')).toBe('1');
    } finally {
      home.remove();
    }
  });

  it('closes once the writer chooses to close', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(answerWithPlan([[held, ready]]));
      await closeWindow(host);
      expect(await host.exited).toBe(0);
      expect(await storedBefore(home.env, 'asked')).toBe('1');
    } finally {
      home.remove();
    }
  });

  it('stays when the writer chooses to stay, and asks the page again at the next close', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(answerWithPlan([[held, 'key', cancelled], [ready]]));
      await closeWindow(host);
      await until(host, `return window.waitingForKey === true;`);
      await xdotool('windowfocus', '--sync', String((await host.geometry()).xid));
      await xdotool('key', 'Escape');
      await until(host, `return localStorage.getItem('answered') === '1';`);
      await closeWindow(host);
      expect(await host.exited).toBe(0);
      expect(await storedBefore(home.env, 'asked')).toBe('2');
    } finally {
      home.remove();
    }
  });
});

// Scripts in the app's own origin that try to keep the program from ending. The app's own answers
// are held back; `send` reaches the host as the page's commands do.
const misbehaving = (script: string) => `
  const realFetch = window.fetch;
  window.send = (command, args = {}) => realFetch('ipc://localhost/' + encodeURIComponent(command), {
    method: 'POST', body: JSON.stringify(args), headers: { 'Content-Type': 'application/json' },
  });
  window.fetch = (url, init) => (String(url).includes(encodeURIComponent('plugin:app|')) ? new Promise(() => {}) : realFetch(url, init));
  const onRequest = async () => { ${script} };
  await window.__SHELL_INTERNALS__.invoke('plugin:event|listen', {
    event: 'shell://before-exit',
    target: { kind: 'Any' },
    handler: window.__SHELL_INTERNALS__.transformCallback(() => void onRequest()),
  });
  return null;`;

describe('a page that tries to keep the program from ending', () => {
  it.each([
    ['says it is still at work every half second', `setInterval(() => send('plugin:app|exit_pending'), 500);`],
    ['answers every request with a cancel, never having asked the writer', `await send('${cancelled}');`],
    ['says it asks the writer, then cancels, at every request', `await send('${held}'); await send('${cancelled}');`],
  ])('%s: repeated SIGTERM, SIGHUP and closes of the window end the program', { timeout: 180_000 }, async (_, script) => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(misbehaving(script));
      let code: number | null | undefined;
      void host.exited.then((exited) => (code = exited));
      // Asked again and again, as a desktop shutting down and a writer pressing the close button do.
      const ends = [() => process.kill(host.pid, 'SIGTERM'), () => process.kill(host.pid, 'SIGHUP'), () => closeWindow(host).catch(() => null)];
      for (let round = 0; code === undefined; round++) {
        ends[round % ends.length]();
        await Promise.race([host.exited, sleep(2_000)]);
      }
      expect(code).toBe(0);
    } finally {
      home.remove();
    }
  });

  it('a hung page that holds text storage refused still lets the program end', { timeout: 180_000 }, async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(misbehaving(`for (;;);`));
      await host.eval(`await send('plugin:app|unsaved_text', { unsaved: true }); return null;`);
      process.kill(host.pid, 'SIGTERM');
      expect(await host.exited).toBe(0);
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

/** What the profile's databases hold, read by a new run on the same home. */
async function storedText(env: Record<string, string>): Promise<string> {
  const again = await Host.start({ env });
  try {
    await until(again, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`, 120_000);
    return await again.eval<string>(storedData);
  } finally {
    await again.stop();
  }
}

/** Presses a button of the page with the real pointer, once it rests on the screen. */
async function press(host: Host, xid: string, element: string): Promise<void> {
  const [x, y] = await until<[string, string]>(host, `
    const box = (${element})?.getBoundingClientRect();
    return box && box.width > 0 ? [String(Math.round(box.left + box.width / 2)), String(Math.round(box.top + box.height / 2))] : null;`);
  await xdotool('mousemove', '--window', xid, x, y, 'click', '1');
}

const windowClose = `document.querySelector('[data-testid="window-close"]')`;
const savedButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '已保存')`;
const question = `[...document.querySelectorAll('[data-testid="dialog-Alert"]')].find((d) => d.textContent.includes('内容尚未保存'))`;
const questionButton = (label: string) =>
  `[...(${question}?.querySelectorAll('[role="button"]') ?? [])].find((b) => b.textContent === ${JSON.stringify(label)})`;
const storageNotice = `[...document.querySelectorAll('[data-testid="toast"]')]
  .find((t) => ['本地数据保存失败，正在重试！', '存储空间已满，最新内容尚未保存！'].some((text) => t.textContent.includes(text)) && t.getBoundingClientRect().bottom > 0)`;

// Storage that answers every write slowly, as a disk shared with a loaded machine's other work
// does: each write of the database waits six seconds, its transaction kept open meanwhile, before
// anything of it is stored or refused.
const slowStorage = `
  const get = IDBObjectStore.prototype.get;
  const onsuccess = Object.getOwnPropertyDescriptor(IDBRequest.prototype, 'onsuccess');
  IDBObjectStore.prototype.get = function (key) {
    const request = get.call(this, key);
    if (key !== 'loki' || this.transaction.mode !== 'readwrite') return request;
    const store = this;
    const until = performance.now() + 6000;
    let handler = null;
    Object.defineProperty(request, 'onsuccess', { configurable: true, get: () => handler, set: (h) => (handler = h) });
    onsuccess.set.call(request, (event) => {
      const spin = () => (performance.now() >= until ? handler?.call(request, event) : onsuccess.set.call(get.call(store, 'loki'), spin));
      spin();
    });
    return request;
  };
  return null;`;

describe("a writer's text at the close", () => {
  it('keeps every key typed right before the close when storage takes seconds for each write', { timeout: 300_000 }, async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      const { xid } = await createAndOpenBook(host, 'Slow');
      await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
      await xdotool('type', '--delay', '25', 'start.');
      await until(host, `return document.querySelector('[data-slate-editor]').textContent.includes('start.') && !!${savedButton};`, 60_000);
      await host.eval(slowStorage);
      const typed = 'abcdefghijklmnopqrstuvwxyz0123456789ABCD';
      await xdotool('type', '--delay', '25', typed);
      await press(host, xid, windowClose);
      expect(await host.exited).toBe(0);
      expect(await storedText(home.env)).toContain(`start.${typed}`);
    } finally {
      home.remove();
    }
  });

  // The profile's data folder on a small file system of its own (mounting one needs root).
  it.skipIf(process.getuid?.() !== 0)(
    'asks before SIGTERM ends the program while storage slowly refuses a long text, and keeps the text once space is freed',
    { timeout: 600_000 },
    async () => {
      const home = isolatedHome();
      const dataDir = join(home.home, '.local/share/com.yanzhou.writer');
      mkdirSync(dataDir, { recursive: true });
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=4m', 'tmpfs', dataDir]);
      let host: Host | undefined;
      try {
        host = await Host.start({ env: home.env });
        const { xid } = await createAndOpenBook(host, 'Full');
        await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
        // Pastes of 150,000 characters until storage refuses them, and two more after that.
        const paste = async (mark: string) => {
          await copyAsAnotherProgram(host!, mark + '天地玄黄宇宙洪荒'.repeat(18_750));
          await xdotool('key', 'ctrl+v');
          await until(host!, `return document.querySelector('[data-slate-editor]').textContent.includes(${JSON.stringify(mark)});`, 120_000);
        };
        for (let n = 1; !(await host.eval(`return !!${storageNotice};`)); n++) {
          expect(n).toBeLessThan(12);
          await paste(`第${n}段`);
          // Each paste is stored, or refused, before the next one comes.
          await until(host, `return !!${storageNotice} || !!${savedButton};`, 120_000);
        }
        // Each refusal takes a while to come, as a long chapter's does on a loaded machine.
        await host.eval(slowStorage);
        await paste('满后一');
        await paste('满后二');
        process.kill(host.pid, 'SIGTERM');
        await until(host, `return !!${question};`, 240_000);
        await clickUntil(host, xid, questionButton('取消'), `return !${question};`);

        // Space is freed: the text is stored, and the next close asks nothing.
        execFileSync('mount', ['-o', 'remount,size=64m', dataDir]);
        await until(host, `return !${storageNotice} && !!${savedButton};`, 120_000);
        await press(host, xid, windowClose);
        expect(await host.exited).toBe(0);
        expect(await storedText(home.env)).toContain('满后二');
      } finally {
        if (host) await host.stop();
        execFileSync('umount', ['-l', dataDir]);
        home.remove();
      }
    },
  );
});
