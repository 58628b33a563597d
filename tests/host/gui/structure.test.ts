// A book's chapter trash and batch screen in the real host, reached the way a writer reaches them:
// chapters are added and trashed through the side list's sheets, then the chapter trash and the
// batch screen open from the chapter tab's sheet. Screenshots of both are kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { createAndOpenBook, pressUntil, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The innermost element under `scope` showing exactly `text`, if any. */
const showing = (text: string, scope = 'body') => `[...document.querySelectorAll(${JSON.stringify(`${scope} *`)})]
  .filter((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)}).pop()`;

it('shows the chapter trash with its figures and the batch screen with a checked chapter, kept as screenshots', async () => {
  const { host } = running;
  await createAndOpenBook(host, 'Sample');
  const sideBar = '[data-testid="chapter-side-bar"]';

  const shown = (text: string, scope?: string) => `return !!${showing(text, scope)};`;
  /** Clicks the element showing `text` until `done` holds; sheets and menus ignore presses for a moment after opening. */
  const press = async (text: string, done: string, scope?: string) => {
    await until(host, shown(text, scope));
    await pressUntil(host, () => host.eval(`${showing(text, scope)}?.click(); return null;`), done);
  };
  /** Presses the "more" button of the side bar's row showing `name` until its sheet shows `item`. */
  const pressMoreOf = async (name: string, item: string) => {
    await until(host, shown(name, sideBar));
    await pressUntil(
      host,
      () =>
        host.eval(`
          let row = ${showing(name, sideBar)};
          while (row && !row.querySelector('[aria-label="more"]')) row = row.parentElement;
          row?.querySelector('[aria-label="more"]').click();
          return null;`),
      shown(item),
    );
  };
  const nameField = `document.querySelector('input[placeholder="请输入章节名称"]')`;

  // Two more chapters in the first volume, through the volume's sheet and the name dialog.
  for (const name of ['第二章', '第三章']) {
    await pressMoreOf('第一卷', '新建章节');
    await press('新建章节', `return !!${nameField};`);
    await until(host, `return ${nameField}?.value === ${JSON.stringify(name)};`);
    await press('创建章节', shown(name, sideBar));
  }
  // Both go to the trash through each chapter's sheet and its confirmation.
  for (const name of ['第二章', '第三章']) {
    await pressMoreOf(name, '删除本章');
    await press('删除本章', `return !!document.querySelector('[data-testid="dialog-Alert"]');`);
    await press('删除', `return !${showing(name, sideBar)};`, '[data-testid="dialog-Alert"]');
  }

  // The chapter trash, from the chapter tab's sheet; its volume unfolds on a press.
  const openFromChapterTab = async (item: string, screen: string) => {
    // The tab strip's own "more" button is the first button of the side list.
    await pressUntil(host, () => host.eval(`document.querySelector('[data-testid="side-list-tabs"] [role="button"]').click(); return null;`), shown(item));
    await press(item, `return !!document.querySelector('${screen}');`);
  };
  const trash = '[data-testid="screen-ChapterTrash"]';
  await openFromChapterTab('章节回收站', trash);
  await until(host, shown('已删除：2章    0字', trash));
  await press('第一卷', shown('第三章', trash), trash);
  const trashTimes = await host.eval<number>(`return [...document.querySelectorAll('${trash} *')].filter((node) => node.childElementCount === 0 && /^删除时间：/.test(node.textContent)).length;`);
  expect(trashTimes).toBe(2);
  // One set of window buttons: the host's strip is back while the trash covers the editor, and the
  // editor's own buttons turn invisible.
  await until(host, `return getComputedStyle(document.querySelector('[data-titlebar]')).display !== 'none';`);
  await until(host, `return getComputedStyle(document.querySelector('[data-testid="editor-window-buttons"]')).opacity === '0';`);
  mkdirSync(screenshotDir, { recursive: true });
  await stillPage(host);
  await host.screenshot(`${screenshotDir}chapter-trash.png`);

  // The batch screen: its first volume unfolded and its only live chapter checked, which checks the volume.
  // The side list's sheet still opens under the trash screen; the batch screen goes on top of it.
  const batch = '[data-testid="screen-BatchOperation"]';
  await openFromChapterTab('批量操作', batch);
  await press('第一卷', shown('第一章', batch), batch);
  const chapterBox = await host.eval<string>(`
    let row = ${showing('第一章', batch)};
    while (row && !row.dataset.testid?.startsWith('batch-row-')) row = row.parentElement;
    document.querySelector('[data-testid="' + row.dataset.testid.replace('batch-row-', 'batch-box-') + '"]').click();
    return row.dataset.testid;`);
  await until(host, `return document.querySelector('[data-testid="${chapterBox}"]').getAttribute('aria-selected') === 'true';`);
  expect(await host.eval(`return document.querySelectorAll('${batch} [aria-selected="true"]').length;`)).toBe(2);
  await stillPage(host);
  await host.screenshot(`${screenshotDir}batch-operation.png`);
});
