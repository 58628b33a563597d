// The Editor screen in the real host: text typed with real key presses is there when the program
// starts again, whether the window was closed right away (before the autosave's next tick and the
// database's own delayed write: the host lets the page save and flush first) or the program was
// killed the moment Ctrl+S said "保存成功". The editor header draws its own window buttons in place of
// the hidden title bar, and they act on the window.
import { describe, expect, it } from 'vitest';
import { Host, isolatedHome, sleep, xdotool } from './support/host.ts';
import { clickUntil, closeByTitleBar, createAndOpenBook, restingCentre, storedData, until } from './support/shelf.ts';

/** Clicks into the editor until it has the focus: the book's screen may still be sliding in. */
async function clickIntoEditor(host: Host, xid: string): Promise<void> {
  for (;;) {
    const [x, y] = await host.eval<[number, number]>(`
      const box = document.querySelector('[data-slate-editor]').getBoundingClientRect();
      return [Math.round(box.left + box.width / 2), Math.round(box.top + 20)];`);
    await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
    if (await host.eval(`return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`)) return;
    await sleep(100);
  }
}

/**
 * Starts the program on a fresh profile, creates a book from the empty shelf (logged in by a token,
 * as the name dialog asks), opens it from its cover and clicks into its chapter.
 */
async function startWriting(home: ReturnType<typeof isolatedHome>): Promise<{ host: Host; xid: string }> {
  const host = await Host.start({ env: home.env });
  const { xid } = await createAndOpenBook(host, 'Sample');
  await clickIntoEditor(host, xid);
  return { host, xid };
}

async function typeAndWait(host: Host, text: string): Promise<void> {
  await xdotool('type', '--delay', '20', text);
  await until(host, `return document.querySelector('[data-slate-editor]').textContent.includes(${JSON.stringify(text)});`);
}

/** What the profile's databases hold when the program is started on it again. */
async function storedAfterRestart(home: ReturnType<typeof isolatedHome>): Promise<string> {
  const again = await Host.start({ env: home.env });
  try {
    await until(again, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
    return await again.eval<string>(storedData);
  } finally {
    await again.stop();
  }
}

describe('the editor in the host', () => {
  // The editor is focused by the app (a chapter opened for writing) rather than by a click. The
  // indent that focus puts into an empty chapter once made WebKit redraw the editor from an old
  // document in some fresh windows, and the page went blank: six windows, each its first focus.
  it('takes the indent on the first focus of a new empty chapter, and stays', { timeout: 240_000 }, async () => {
    for (let window = 0; window < 6; window++) {
      const home = isolatedHome();
      const host = await Host.start({ env: home.env });
      try {
        const { xid } = await createAndOpenBook(host, 'Focus');
        await xdotool('windowfocus', '--sync', xid);
        await host.eval(`document.querySelector('[data-slate-editor]').focus(); return null;`);
        await typeAndWait(host, 'after the indent');
        expect(await host.eval(`return document.querySelector('[data-slate-editor]').textContent;`)).toBe(`${' '.repeat(8)}after the indent`);
        expect(await closeByTitleBar(host)).toBe(0);
      } finally {
        await host.stop();
        home.remove();
      }
    }
  });

  it('keeps what was typed just before the window was closed', async () => {
    const home = isolatedHome();
    try {
      const { host } = await startWriting(home);
      await typeAndWait(host, 'typed just before closing');
      expect(await closeByTitleBar(host)).toBe(0);
      expect(await storedAfterRestart(home)).toContain('typed just before closing');
    } finally {
      home.remove();
    }
  });

  it('stays, with what was typed, when the page asks the top frame for about:blank', { timeout: 180_000 }, async () => {
    const home = isolatedHome();
    try {
      const { host } = await startWriting(home);
      await typeAndWait(host, 'typed before');
      for (const [way, leave] of [
        ['location', `location.href = 'about:blank'`],
        ['open', `window.open('about:blank#top', '_self')`],
      ]) {
        await host.eval(`${leave}; return null;`);
        // Had the page gone, there would be no editor to take these keys.
        await typeAndWait(host, ` after ${way}`);
      }
      expect(host.loadCount).toBe(1);
      expect(await host.eval('return location.href')).toBe('app://localhost/index.html');
      expect(await closeByTitleBar(host)).toBe(0);
      expect(await storedAfterRestart(home)).toContain('typed before after location after open');
    } finally {
      home.remove();
    }
  });

  // about:srcdoc has nothing to load either, so it would replace the page before anything could
  // stop it; but frames inside the page must still show their srcdoc documents.
  const srcdocWays: Array<[string, string]> = [
    ['location', `location.href = 'about:srcdoc'`],
    ['location with a query', `location.href = 'about:srcdoc?x'`],
    ['location with a fragment', `location.href = 'about:srcdoc#x'`],
    ['window.open', `window.open('about:srcdoc', '_self')`],
    ['a form POST', `const form = document.createElement('form'); form.method = 'post'; form.action = 'about:srcdoc'; document.body.append(form); form.submit()`],
    ['a srcdoc frame', `const frame = document.createElement('iframe'); frame.srcdoc = '<script>top.location = "about:srcdoc"<\\/script>'; document.body.append(frame)`],
  ];
  it.each(srcdocWays)('stays, with what was typed, when %s sends the top frame to about:srcdoc', { timeout: 180_000 }, async (way, leave) => {
    const home = isolatedHome();
    try {
      const { host } = await startWriting(home);
      await typeAndWait(host, 'typed before');
      await host.eval(`${leave}; return null;`);
      // Had the page gone, there would be no editor to take these keys.
      await typeAndWait(host, ' after');
      expect(host.loadCount, way).toBe(1);
      expect(await host.eval('return location.href')).toBe('app://localhost/index.html');
      expect(await closeByTitleBar(host)).toBe(0);
      expect(await storedAfterRestart(home)).toContain('typed before after');
    } finally {
      home.remove();
    }
  });

  it('shows a srcdoc frame inside the page', async () => {
    const home = isolatedHome();
    const host = await Host.start({ env: home.env });
    try {
      await host.eval(`
        const frame = document.createElement('iframe');
        frame.id = 'srcdoc-frame';
        frame.srcdoc = '<p id="shown">shown</p>';
        document.body.append(frame);
        return null;`);
      expect(await until(host, `return document.getElementById('srcdoc-frame').contentDocument?.getElementById('shown')?.textContent;`)).toBe('shown');
      expect(host.loadCount).toBe(1);
    } finally {
      await host.stop();
      home.remove();
    }
  });

  it('keeps every key typed right before the window’s close button is pressed', { timeout: 180_000 }, async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      const { xid } = await createAndOpenBook(host, 'Sample');
      await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
      const closeButton = await restingCentre(host, `document.querySelector('[data-testid="window-close"]')`);
      // Forty keys at a writer's pace, capitals among them, and the close pressed straight after:
      // the web view hands the page its keys one at a time, so the last ones are still on their way.
      const typed = 'Keys typed Right before the Close 012345';
      await xdotool('type', '--delay', '25', typed);
      await xdotool('mousemove', '--window', xid, ...closeButton, 'click', '1');
      expect(await host.exited).toBe(0);
      expect(await storedAfterRestart(home)).toContain(typed);
    } finally {
      home.remove();
    }
  });

  it('has the text in storage once Ctrl+S says "保存成功", even if the program dies right then', async () => {
    const home = isolatedHome();
    try {
      const { host } = await startWriting(home);
      await typeAndWait(host, 'saved by hand');
      await xdotool('key', 'ctrl+s');
      await until(host, `return [...document.querySelectorAll('[data-testid="toast"]')].some((t) => t.textContent.includes('保存成功'));`);
      process.kill(host.pid, 'SIGKILL');
      await host.exited;
      expect(await storedAfterRestart(home)).toContain('saved by hand');
    } finally {
      home.remove();
    }
  });
});

/** Clicks the element matching `selector` with the real pointer, once it has stopped moving. */
async function clickOn(host: Host, xid: string, selector: string): Promise<void> {
  await xdotool('mousemove', '--window', xid, ...(await restingCentre(host, `document.querySelector(${JSON.stringify(selector)})`)), 'click', '1');
}

describe("the editor's header in the host", () => {
  // Maximizing needs a window manager, which the test display has not; closing shows that the
  // header's buttons reach the window.
  it('shows the toolbar and its own window buttons where the title bar was, keeps the buttons in focus mode, and closes the window by them', async () => {
    const home = isolatedHome();
    try {
      const { host, xid } = await startWriting(home);
      await typeAndWait(host, 'header text');
      await until(host, `return [...document.querySelectorAll('[role="button"]')].some((b) => b.textContent === '等待保存');`);
      expect(await host.eval(`return document.querySelector('[data-titlebar]').style.display;`)).toBe('none');
      await host.screenshot(`${process.env.SCREENSHOT_DIR ?? '/tmp'}/editor-toolbar.png`);

      expect(await host.eval(`return ['minimize', 'maximize', 'close'].map((name) => !!document.querySelector('[data-testid="window-' + name + '"]'));`)).toEqual([true, true, true]);
      // Focus mode takes the toolbar away but leaves the window buttons.
      await clickOn(host, xid, '[data-testid="editor-toolbar-focusMode"]');
      await until(host, `return !document.querySelector('[data-testid="editor-toolbar"]') && !!document.querySelector('[data-testid="focus-mode-fab"]');`);
      await host.screenshot(`${process.env.SCREENSHOT_DIR ?? '/tmp'}/editor-focus-mode.png`);
      await clickOn(host, xid, '[data-testid="window-close"]');
      expect(await host.exited).toBe(0);
      expect(await storedAfterRestart(home)).toContain('header text');
    } finally {
      home.remove();
    }
  });
});
