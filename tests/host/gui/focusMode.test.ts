// Focus mode in the real host, with real clicks. With the floating chapter list open over the
// editor, the window has one set of window buttons, and a click on any button it shows reaches that
// button; so it has on the book's chapter page, where the focus-mode button is the way to the chapter
// list and out of focus mode while no chapter is open. Screenshots of both are kept for a person to
// look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import type { Host } from './support/host.ts';
import { hostForTests } from './support/host.ts';
import { clickUntil, createAndOpenBook, pressUntil, showing, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

const byTestId = (id: string) => `document.querySelector('[data-testid="${id}"]')`;
const present = (id: string) => `return !!${byTestId(id)};`;
const absent = (id: string) => `return !${byTestId(id)};`;
/** The floating list's press area, whose centre lies beside the list's card. */
const besideTheList = `document.querySelector('[data-testid="screen-FloatChapter"] [aria-label="关闭"]')`;

interface WindowButtons {
  /** The host's title-bar strip shows its buttons. */
  strip: boolean;
  /** The header's own buttons show. */
  own: boolean;
  /** Buttons shown, from both sets. */
  shown: number;
  /** Shown buttons that a click at their centre would not reach. */
  covered: string[];
}

/** Which window buttons the window shows, and whether a click on each reaches it. */
const windowButtons = (host: Host) =>
  host.eval<WindowButtons>(`
    const strip = document.querySelector('[data-titlebar]');
    const own = ${byTestId('editor-window-buttons')};
    const stripShown = getComputedStyle(strip).display !== 'none';
    const ownShown = !!own && getComputedStyle(own).opacity !== '0';
    const buttons = [
      ...(stripShown ? strip.querySelectorAll('button') : []),
      ...(ownShown ? own.querySelectorAll('[role="button"]') : []),
    ];
    const covered = buttons.filter((button) => {
      const box = button.getBoundingClientRect();
      return !button.contains(document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2));
    });
    return {
      strip: stripShown,
      own: ownShown,
      shown: buttons.length,
      covered: covered.map((button) => button.dataset.testid ?? button.dataset.titlebarControl),
    };`);

/** Exactly one set of three buttons, each reached by a click on it. */
async function expectOneSetOfWindowButtons(host: Host): Promise<void> {
  const buttons = await windowButtons(host);
  expect(buttons.strip !== buttons.own, `one set of window buttons shows: the strip ${buttons.strip}, the header's own ${buttons.own}`).toBe(true);
  expect(buttons.shown).toBe(3);
  expect(buttons.covered).toEqual([]);
}

it('shows one set of window buttons with the chapter list open in focus mode, and the focus-mode button on the chapter page', { timeout: 240_000 }, async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Focus');
  const click = (id: string, done: string) => clickUntil(host, xid, byTestId(id), done);
  mkdirSync(screenshotDir, { recursive: true });

  // Focus mode over the open chapter, then the floating chapter list from the focus-mode button.
  await click('editor-toolbar-focusMode', `return !${byTestId('editor-toolbar')} && !!${byTestId('focus-mode-fab')};`);
  await click('focus-mode-menu', present('focus-mode-chapters'));
  await click('focus-mode-chapters', present('screen-FloatChapter'));
  await until(host, `return !!${showing('第一卷', '[data-testid="screen-FloatChapter"]')};`);
  await stillPage(host);
  await expectOneSetOfWindowButtons(host);
  await host.screenshot(`${screenshotDir}focus-mode-chapter-list.png`);

  // The list closes on a press beside it; the book's only chapter goes to the trash through its
  // sheet, so the book opens on its chapter page from now on.
  await clickUntil(host, xid, besideTheList, absent('screen-FloatChapter'));
  await click('focus-mode-menu', present('focus-mode-leave'));
  await click('focus-mode-leave', present('editor-toolbar'));
  await pressUntil(
    host,
    () =>
      host.eval(`
        let row = ${showing('第一章', '[data-testid="chapter-side-bar"]')};
        while (row && !row.querySelector('[aria-label="more"]')) row = row.parentElement;
        row?.querySelector('[aria-label="more"]').click();
        return null;`),
    `return !!${showing('删除本章')};`,
  );
  await pressUntil(host, () => host.eval(`${showing('删除本章')}?.click(); return null;`), present('dialog-Alert'));
  await pressUntil(host, () => host.eval(`${showing('删除', '[data-testid="dialog-Alert"]')}?.click(); return null;`), absent('dialog-Alert'));
  await click('book-close', `return !!${byTestId('screen-BookShelf')} && !${byTestId('screen-Editor')};`);
  const cover = `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')].find((d) => d.style.cursor === 'pointer' && d.textContent === 'Focus')`;
  await clickUntil(host, xid, cover, present('screen-Chapter'));

  // Focus mode with no chapter open: the arrow-down, the welcome and the focus-mode button.
  await click('editor-toolbar-focusMode', `return !${byTestId('editor-toolbar')} && !!${byTestId('focus-mode-fab')};`);
  await stillPage(host);
  await expectOneSetOfWindowButtons(host);
  await host.screenshot(`${screenshotDir}focus-mode-chapter-page.png`);
  await click('focus-mode-menu', present('focus-mode-chapters'));
  await click('focus-mode-chapters', present('screen-FloatChapter'));
  await until(host, `return !!${showing('第一卷', '[data-testid="screen-FloatChapter"]')};`);
  await stillPage(host);
  await expectOneSetOfWindowButtons(host);
  await clickUntil(host, xid, besideTheList, absent('screen-FloatChapter'));
  await click('focus-mode-menu', present('focus-mode-leave'));
  await click('focus-mode-leave', `return !!${byTestId('editor-toolbar')} && !${byTestId('focus-mode-fab')};`);
  expect(await host.eval<boolean>(present('screen-Chapter'))).toBe(true);
});
