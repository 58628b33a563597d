// Switching chapters, closing the chapter and closing the book right after typing, in the real
// host with real key presses and clicks. The web view hands the page key presses and clicks in
// separate queues, so a click on another chapter or on a way out can reach the page before the
// last keys typed ahead of it: each of those keys still belongs to the chapter it was typed into,
// and none may be dropped or land in the chapter switched to.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, xdotool, type Host } from './support/host.ts';
import { addChapterBySideList, clickUntil, createAndOpenBook, editorReady, restingCentre, shelfCover, showing, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();
const bookName = 'Switch';

const inSideBar = (text: string) => showing(text, '[data-testid="chapter-side-bar"]');
const shownText = `return [...document.querySelectorAll('[data-slate-node="element"]')]
  .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
  .join('\\n');`;
/** The editor holds the named chapter, read and ready for typing. */
const holds = (name: string) => `
  const screen = document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"])');
  return !!screen && !!${showing(name, '[data-testid="screen-Editor"]')};`;
const editorFocused = `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`;

/** Opens the chapter from the side list and reads its text as the editor shows it. */
async function textOf(host: Host, xid: string, name: string): Promise<string> {
  await clickUntil(host, xid, inSideBar(name), holds(name));
  return host.eval<string>(shownText);
}

it('tells the page how many key presses the display delivered to it; a key the page leaves to the window counts once', async () => {
  const { host } = running;
  await xdotool('windowfocus', '--sync', String((await host.geometry()).xid));
  await host.eval(`window.addEventListener('keydown', (e) => (window.lastKey = e.key)); return null;`);
  // Shift goes unhandled by the page, and the web view hands it back to the window.
  await xdotool('type', '--delay', '20', 'aBc');
  await until(host, `return window.lastKey === 'c';`);
  const counts = await host.eval<{ host: number; page: number }>(`return {
    host: await window.__SHELL_INTERNALS__.invoke('plugin:app|key_presses'),
    page: window.__SHELL_INTERNALS__.keyPressesHandled(),
  };`);
  expect(counts.host).toBe(counts.page);
  expect(counts.page).toBeGreaterThanOrEqual(4);
});

/**
 * Opens the book's first chapter, types `typed` at its end with real keys 25 ms apart and clicks
 * `control` at once: the pointer waits on it, so the click follows the last key. Returns the text
 * the chapter held before.
 */
async function typeThenClick(host: Host, xid: string, control: string, typed: string): Promise<string> {
  await textOf(host, xid, '第一章');
  await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, editorFocused);
  await xdotool('key', 'ctrl+End');
  const written = await host.eval<string>(shownText);
  await xdotool('mousemove', '--window', xid, ...(await restingCentre(host, control)));
  await xdotool('type', '--delay', '25', typed);
  await xdotool('click', '1');
  return written;
}

async function screenshot(host: Host, name: string): Promise<void> {
  mkdirSync(screenshotDir, { recursive: true });
  await stillPage(host);
  await host.screenshot(`${screenshotDir}${name}.png`);
}

const ways: Array<[string, string]> = [
  ['a row of the side list', inSideBar('第二章')],
  ["the header's button to the next chapter", `document.querySelector('[data-testid="editor-next-chapter"]')`],
];

it.each(ways)(
  'keeps every key typed at 25 ms before a click on %s in the chapter it was typed into, and none in the next',
  { timeout: 240_000 },
  async (way, switchControl) => {
    const { host } = running;
    let xid: string;
    if (await host.eval(`return !document.querySelector('[data-testid="screen-Editor"]');`)) {
      ({ xid } = await createAndOpenBook(host, bookName));
      await addChapterBySideList(host, xid, '第一卷', '第二章');
    } else {
      xid = String((await host.geometry()).xid);
    }
    const typed = `Typed before the switch by ${way.split(' ').at(-1)} 0123456789`;
    const written = await typeThenClick(host, xid, switchControl, typed);
    await until(host, holds('第二章'));
    await screenshot(host, `editor-after-switch-by-${way.split(' ').at(-1)}`);

    expect(await textOf(host, xid, '第一章')).toBe(written + typed);
    expect((await textOf(host, xid, '第二章')).trim()).toBe('');
  },
);

const editorGone = `return !document.querySelector('[data-testid="screen-Editor"]');`;
const onShelf = `return !!document.querySelector('[data-testid="screen-BookShelf"]') && !document.querySelector('[data-testid="screen-Editor"]');`;
const bookClose = `document.querySelector('[data-testid="book-close"]')`;
const leaves: Array<[string, string, string, (host: Host) => Promise<void>]> = [
  ["the chapter's close cross", `document.querySelector('[data-testid="editor-close-chapter"]')`, editorGone, async () => {}],
  [
    "the book's close button",
    bookClose,
    onShelf,
    async (host) => {
      await until(host, `const cover = ${shelfCover(bookName)}; cover?.click(); return !!cover;`);
      await until(host, editorReady);
    },
  ],
];

it.each(leaves)(
  'keeps every key typed at 25 ms before a click on %s in the chapter it leaves',
  { timeout: 240_000 },
  async (way, control, left, reopen) => {
    const { host } = running;
    const xid = String((await host.geometry()).xid);
    const typed = `Typed before ${way.split(' ').slice(-2).join(' ')} 0123456789`;
    const written = await typeThenClick(host, xid, control, typed);
    await until(host, left);
    await reopen(host);

    expect(await textOf(host, xid, '第一章')).toBe(written + typed);
    await screenshot(host, `editor-reopened-after-${way.split(' ').slice(-2).join('-')}`);
  },
);

it('closes the book to the shelf', async () => {
  const { host } = running;
  await clickUntil(host, String((await host.geometry()).xid), bookClose, onShelf);
});
