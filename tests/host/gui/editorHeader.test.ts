// The editor's desktop header in the real host, with its window buttons, at the least window width
// and a little above it, the side bar open: a long chapter name (typed through the input method
// into the rename dialog, as a writer names a chapter) ends in an ellipsis, and the name's close
// button and every other control stay whole, apart and reachable. Screenshots are kept for a
// person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { editorHeaderLayout, type EditorHeaderLayout } from '../../../e2e/support/editorHeader.ts';
import { hostForTests, type Host } from './support/host.ts';
import { clickUntil, createAndOpenBook, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

const byTestId = (id: string) => `document.querySelector('[data-testid="${id}"]')`;
const nameField = `document.querySelector('input[placeholder="请输入章节名称"]')`;
const confirmButton = `[...document.querySelectorAll('[role="button"]')].find((button) => button.textContent === '确定')`;
/** A long name, and one as long as the rename dialog takes (20 characters). */
const names = ['第二章 夜雨/故人', '第二章 夜雨/故人，灯下重读旧信檐声未歇'];

/** The edit button of the chapter menu's header, the first of the menu's buttons. */
const renameButton = `document.querySelector('[data-testid="chapter-menu"] [role="button"]')`;

/** Renames the open chapter from its chapter menu's header, the new name committed by the input method. */
async function renameChapter(host: Host, xid: string, to: string): Promise<void> {
  await clickUntil(host, xid, byTestId('editor-toolbar-category'), `return !!${byTestId('chapter-menu')};`);
  // A click while the menu still grows in could miss it, and a click beside it closes it.
  await stillPage(host);
  await clickUntil(host, xid, renameButton, `return !!${nameField};`);
  await host.eval(`${nameField}.focus(); ${nameField}.select(); return null;`);
  await host.ime({ commit: to });
  await until(host, `return ${nameField}.value === ${JSON.stringify(to)};`);
  await clickUntil(host, xid, confirmButton, `return !${nameField};`);
  await until(host, `return ${byTestId('editor-chapter-name')}?.textContent === ${JSON.stringify(to)};`);
}

it('cuts a long chapter name with an ellipsis and keeps every header control whole and reachable at 820 and 960', { timeout: 300_000 }, async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Names');
  mkdirSync(screenshotDir, { recursive: true });
  // The side bar opens with the book.
  await until(host, `return ${byTestId('chapter-side-bar')}.parentElement.getBoundingClientRect().width === 270;`);

  for (const [index, name] of names.entries()) {
    await renameChapter(host, xid, name);
    for (const width of [820, 960]) {
      await host.resize(width, 720);
      await until(host, `return innerWidth === ${width} && innerHeight === 720;`);
      await stillPage(host);
      const layout = await host.eval<EditorHeaderLayout>(`return (${editorHeaderLayout})();`);
      const at = `${width} px, ${name}`;
      expect({ at, overlapping: layout.overlapping, outside: layout.outside, unreachable: layout.unreachable }).toEqual({ at, overlapping: [], outside: [], unreachable: [] });
      expect(layout.windowButtons, at).toBe(3);
      expect({ at, cut: layout.name.cut, ellipsis: layout.name.ellipsis }).toEqual({ at, cut: true, ellipsis: true });
      expect(layout.name.shownWidth, at).toBeGreaterThanOrEqual(26);
      await host.screenshot(`${screenshotDir}editor-header-${width}-name-${index + 1}.png`);
    }
  }

  await clickUntil(host, xid, byTestId('book-close'), `return !!${byTestId('screen-BookShelf')} && !${byTestId('screen-Editor')};`);
});
