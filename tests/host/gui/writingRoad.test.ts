// The writing road in the real host with real key presses and clicks: a book created through its
// dialog, its first chapter opened from the side list and written, a second chapter added through
// the volume's menu and written, a switch back to the first; then the window is closed at once,
// and the program started again on the same profile shows both chapters exactly as they were.
// The way back: the book header's arrow-down closes the book, in focus mode too, with the text
// stored; going home after a password change leaves no modal over the shelf; and no way out may
// end in a navigation action that nothing handled.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport.ts';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { addChapterBySideList, changePasswordInSettings, clickUntil, createAndOpenBook, editorReady, logInWithToken, showing, stillPage, textInEditor, until } from './support/shelf.ts';

const inSideBar = (text: string) => showing(text, '[data-testid="chapter-side-bar"]');

const shownText = `return ${textInEditor};`;

/** The editor holds the named chapter, read and ready for typing. */
const holds = (name: string) => `
  const screen = document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"])');
  return !!screen && !!${showing(name, '[data-testid="screen-Editor"]')};`;

async function openChapter(host: Host, xid: string, name: string): Promise<void> {
  await clickUntil(host, xid, inSideBar(name), holds(name));
  await until(host, editorReady);
}

/**
 * Clicks into the editor and types at the end of the chapter with real key presses, Return
 * before every line after the first. Returns the chapter's text as the editor shows it then: the
 * editor's typing rules (indents, blank lines between paragraphs) shape what is kept.
 */
async function write(host: Host, xid: string, lines: string[]): Promise<string> {
  await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
  await xdotool('key', 'ctrl+End');
  for (const [index, line] of lines.entries()) {
    if (index > 0) await xdotool('key', 'Return');
    if (line) await xdotool('type', '--delay', '20', line);
  }
  await until(host, `return ${textInEditor}.endsWith(${JSON.stringify(lines.at(-1))});`);
  return host.eval<string>(shownText);
}

const firstLines = ['The road begins here.', 'A second paragraph, with marks & numbers 42!'];
const secondLines = ['Chapter two: 42 words?', 'the end'];

describe('the writing road in the host', () => {
  it('keeps both chapters written with real keys when the window is closed at once', { timeout: 180_000 }, async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      const { xid } = await createAndOpenBook(host, 'Road');
      await openChapter(host, xid, '第一章');
      const first = await write(host, xid, firstLines);
      expect(first).toContain(firstLines[1]);

      // A second chapter through the volume's right-click menu and the name dialog's proposal.
      await addChapterBySideList(host, xid, '第一卷', '第二章');
      await openChapter(host, xid, '第二章');
      // Opened from the list, the empty chapter has the keyboard, and the editor indents its first line.
      expect((await host.eval<string>(shownText)).trim()).toBe('');
      const second = await write(host, xid, secondLines);
      await openChapter(host, xid, '第一章');
      expect(await host.eval(shownText)).toBe(first);
      // One more line in the first chapter, then the window closes straight away.
      const last = await write(host, xid, ['', 'last words']);
      await host.eval(`setTimeout(() => document.querySelector('[data-titlebar-control="close"]').click(), 0); return null;`);
      expect(await host.exited).toBe(0);

      const again = await Host.start({ env: home.env });
      try {
        const xidAgain = String((await again.geometry()).xid);
        const cover = `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')].find((d) => d.style.cursor === 'pointer' && d.textContent === 'Road')`;
        // A second start on a written profile: the page and its database take longer to come up.
        await until(again, `return !!${cover};`, 60_000);
        await clickUntil(again, xidAgain, cover, `return !!${inSideBar('第一卷')};`);
        await openChapter(again, xidAgain, '第二章');
        expect(await again.eval(shownText)).toBe(second);
        await openChapter(again, xidAgain, '第一章');
        expect(await again.eval(shownText)).toBe(last);
      } finally {
        await again.stop();
      }
    } finally {
      home.remove();
    }
  });

  it('closes the book by its arrow-down with the text stored, in focus mode too', { timeout: 240_000 }, async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      try {
        const { xid } = await createAndOpenBook(host, 'Homeward');
        await watchNavigation(host);
        const typed = await write(host, xid, ['Back to the shelf.']);
        await clickUntil(host, xid, bookClose, onShelfAlone);
        mkdirSync(screenshotDir, { recursive: true });
        await stillPage(host);
        await host.screenshot(`${screenshotDir}road-back-on-the-shelf.png`);
        await clickUntil(host, xid, cover('Homeward'), holds('第一章'));
        expect(await host.eval(shownText)).toBe(typed);

        // Focus mode: no toolbar, and the arrow-down still closes the book.
        await clickUntil(host, xid, `document.querySelector('[data-testid="editor-toolbar-focusMode"]')`, `return !document.querySelector('[data-testid="editor-toolbar"]');`);
        const focused = await write(host, xid, ['', 'Written in focus mode.']);
        await clickUntil(host, xid, bookClose, onShelfAlone);
        await clickUntil(host, xid, cover('Homeward'), holds('第一章'));
        expect(await host.eval(shownText)).toBe(focused);

        // Out of focus mode the way a writer leaves it, and the book closed once more.
        await clickUntil(host, xid, `document.querySelector('[data-testid="focus-mode-menu"]')`, `return !!document.querySelector('[data-testid="focus-mode-leave"]');`);
        await clickUntil(host, xid, `document.querySelector('[data-testid="focus-mode-leave"]')`, `return !!document.querySelector('[data-testid="editor-toolbar"]');`);
        await clickUntil(host, xid, bookClose, onShelfAlone);
        expect(await unhandledNavigation(host)).toEqual([]);
      } finally {
        await host.stop();
      }
    } finally {
      home.remove();
    }
  });

  it('goes home after a password change with no modal left over the shelf', { timeout: 240_000 }, async () => {
    const service = await startService({ print: () => {} });
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env, services: { apiBaseUrl: service.url } });
      try {
        const xid = String((await host.geometry()).xid);
        const email = `road-home-${Date.now()}@example.com`;
        const { token } = await codeLogin(service, email);
        await logInWithToken(host, token!);
        await watchNavigation(host);

        await changePasswordInSettings(host, xid, service, email, 'Homeward123');

        // Logged out on the shelf, with neither the password screen nor the settings left open.
        await until(host, `${onShelfAlone}`);
        expect(await host.eval(`return !!localStorage.getItem('ambit\\\\storage-token-key');`)).toBe(false);
        expect(await host.eval(`return document.querySelectorAll('[data-testid="screen-SecureVerification"], [data-testid="setting-menu"]').length;`)).toBe(0);
        expect(await unhandledNavigation(host)).toEqual([]);
      } finally {
        await host.stop();
      }
    } finally {
      home.remove();
      await service.stop();
    }
  });
});

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const bookClose = `document.querySelector('[data-testid="book-close"]')`;
/** The book shelf, with no book, modal or settings page over it. */
const onShelfAlone = `return !!document.querySelector('[data-testid="screen-BookShelf"]')
  && !document.querySelector('[data-testid="screen-Editor"], [data-testid="screen-SettingPassword"], [data-testid="setting-menu"]');`;
const cover = (name: string) => `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
  .find((d) => d.style.cursor === 'pointer' && d.textContent === ${JSON.stringify(name)})`;

/** Keeps, from now on, every report of a navigation action that no navigator handled. */
async function watchNavigation(host: Host): Promise<void> {
  await host.eval(`
    window.unhandledNavigation = [];
    const report = console.error.bind(console);
    console.error = (...args) => {
      if (String(args[0]).includes('was not handled')) window.unhandledNavigation.push(String(args[0]));
      report(...args);
    };
    return null;`);
}
const unhandledNavigation = (host: Host) => host.eval<string[]>('return window.unhandledNavigation;');
