// The writing road in the real host with real key presses and clicks: a book created through its
// dialog, its first chapter opened from the side list and written, a second chapter added through
// the volume's menu and written, a switch back to the first; then the window is closed at once,
// and the program started again on the same profile shows both chapters exactly as they were.
import { describe, expect, it } from 'vitest';
import { Host, isolatedHome, sleep, xdotool } from './support/host.ts';
import { clickUntil, createAndOpenBook, editorReady, until } from './support/shelf.ts';

/** The element of the page showing exactly `text` and nothing else, if any. */
const showing = (text: string, within = 'body') => `[...document.querySelectorAll(${JSON.stringify(`${within} *`)})]
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;
const inSideBar = (text: string) => showing(text, '[data-testid="chapter-side-bar"]');

/** The editor's paragraphs joined by line feeds. */
const textInEditor = `[...document.querySelectorAll('[data-slate-node="element"]')]
  .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
  .join('\\n')`;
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
      // The volume's menu ignores presses for 300 ms after it opens or closes, and a press it
      // ignored is not made again here (no sign tells it was ignored): this waits out the lock.
      await sleep(400);
      await clickUntil(host, xid, inSideBar('第一卷'), `return !!${showing('新建章节')};`, '3');
      await sleep(400);
      await clickUntil(host, xid, showing('新建章节'), `return !!document.querySelector('input[placeholder="请输入章节名称"]');`);
      await until(host, `return document.querySelector('input[placeholder="请输入章节名称"]').value === '第二章';`);
      await host.eval(`document.querySelector('input[placeholder="请输入章节名称"]').focus(); return null;`);
      await xdotool('key', 'Return');
      await until(host, `return !document.querySelector('input[placeholder="请输入章节名称"]') && !!${inSideBar('第二章')};`);

      await openChapter(host, xid, '第二章');
      expect(await host.eval(shownText)).toBe('');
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
});
