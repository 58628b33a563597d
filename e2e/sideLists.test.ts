// The editor's side lists in Chromium, on the application's real route tree: the chapter list
// beside the editor shows a book's volumes and chapters, folds and unfolds volumes, marks the open
// chapter, and switches the editor to a pressed chapter with both chapters' texts kept exact; the
// outline list unfolds an outline in place; on a narrow window the lists float over the editor or
// fill the chapter page; a book of thousands of chapters mounts only the rows in view.
import type { Locator, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { sideListsHarness } from './fixtures/side-lists-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { shownText } from './support/editorText.ts';

const harness = harnessPageForTests(sideListsHarness, 'data', { reachesService: true, readyScreen: 'screen-BookShelf' });
/** Runs code in the page with `Router`, `Navigation` and the data helpers of the harness in scope. */
const inPage = harness.run;
let page: Page;
beforeEach(() => {
  page = harness.page;
});

interface TwoVolumeBook {
  bookId: string;
  first: string;
  second: string;
  third: string;
}

/** 第一卷 with 第一章 and 第二章, 第二卷 with 第三章; opened in the editor on 第一章. */
async function openTwoVolumeBook(): Promise<TwoVolumeBook> {
  const book = await inPage<TwoVolumeBook>(
    `const { bookId, volumeId, chapterId: first } = await saveBookWithFirstChapter('两卷书');
     const second = await ChapterRepository.saveChapter({ parentId: volumeId, name: '第二章' });
     const later = await VolumeRepository.saveVolume({ parentId: bookId, name: '第二卷' });
     const third = await ChapterRepository.saveChapter({ parentId: later, name: '第三章' });
     Router.openEditor({ bookId, chapterId: first });
     return { bookId, first, second, third };`,
  );
  await chapterShown();
  return book;
}

const sideBar = () => page.getByTestId('chapter-side-bar');
const row = (name: string) => sideBar().getByText(name, { exact: true });
const editable = () => page.locator('[data-slate-editor]');
/** Waits until the editor holds the route's chapter: typing before that would go nowhere. */
const chapterShown = () => page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
const editorTitle = (name: string) => page.getByTestId('screen-Editor').getByText(name, { exact: true });
const colorOf = (locator: Locator) => locator.evaluate((element) => getComputedStyle(element).color);

const storedText = (id: string) =>
  inPage<string | null>(`const [row] = await ContentRepository.findContentSafelyById(${JSON.stringify(id)}); return row ? row.content : null;`);

async function pressChapter(name: string): Promise<void> {
  await row(name).click();
  await editorTitle(name).waitFor();
  await chapterShown();
}

describe('the chapter list beside the editor', () => {
  it('shows the volumes, folds and unfolds them, and marks the open chapter', async () => {
    await openTwoVolumeBook();
    await row('第一卷').waitFor();
    await expect.poll(() => sideBar().getByText('1章    0字').count()).toBe(1);
    expect(await sideBar().getByText('2章    0字').count()).toBe(1);
    // The four spaces between the counts are laid out, not collapsed into one.
    expect(await sideBar().getByText('2章    0字').evaluate((element) => (element as HTMLElement).innerText)).toBe('2章    0字');
    expect(await row('第一章').count()).toBe(0);

    await row('第一卷').click();
    await row('第二章').waitFor();
    // The open chapter is drawn in the brand colour, its neighbour in the ordinary one.
    expect(await colorOf(row('第一章'))).not.toBe(await colorOf(row('第二章')));
    expect(await colorOf(row('第二章'))).toBe(await colorOf(row('第二卷')));
    expect(await row('第三章').count()).toBe(0);

    await row('第一卷').click();
    await row('第二章').waitFor({ state: 'detached' });
    expect(await row('第一章').count()).toBe(0);
  });

  it('lists volumes and chapters last first under the reverse order setting', async () => {
    await inPage(`BookService.toggleIsBookChapterReverse();`);
    try {
      const { bookId } = await openTwoVolumeBook();
      await inPage(`const volumes = await VolumeRepository.findVolumesByParentId(${JSON.stringify(bookId)});
                   for (const volume of volumes) BookService.toggleUnfoldVolumeId(${JSON.stringify(bookId)}, volume.id);`);
      await row('第三章').waitFor();
      const names = await sideBar().getByText(/^第.[卷章]$/).allTextContents();
      expect(names).toEqual(['第二卷', '第三章', '第一卷', '第二章', '第一章']);
    } finally {
      await inPage(`BookService.toggleIsBookChapterReverse();`);
    }
  });

  it('switches the editor to a pressed chapter and keeps both texts exact', async () => {
    const { first, second } = await openTwoVolumeBook();
    await row('第一卷').click();
    await row('第二章').waitFor();

    await editable().click();
    await page.keyboard.type('甲章的正文');
    const firstText = await shownText(page);
    await pressChapter('第二章');
    expect((await shownText(page)).trim()).toBe('');
    // The chapter left behind was saved on the way out.
    expect(await storedText(first)).toBe(firstText);
    expect(await colorOf(row('第二章'))).not.toBe(await colorOf(row('第一章')));

    await editable().click();
    await page.keyboard.type('乙章的正文');
    const secondText = await shownText(page);
    await pressChapter('第一章');
    expect(await shownText(page)).toBe(firstText);
    expect(await storedText(second)).toBe(secondText);
    expect(await storedText(first)).toBe(firstText);

    // While the pressed chapter is being read, the editor still holds the chapter being left: what
    // is typed then goes into that chapter, and is stored with it before the next one is shown.
    await inPage(
      `const read = ContentRepository.findContentSafelyById;
       let release;
       window.readHeld = new Promise((resolve) => (release = resolve));
       window.releaseRead = release;
       ContentRepository.findContentSafelyById = async (id) => { await window.readHeld; return read(id); };`,
    );
    await row('第二章').click();
    await page.locator('[data-testid="screen-Editor"][aria-busy="true"]').waitFor();
    await editable().click();
    await page.keyboard.press('Control+End');
    await page.keyboard.type('读取时写下');
    await expect.poll(() => shownText(page)).toBe(`${firstText}读取时写下`);
    await inPage(`window.releaseRead();`);
    await editorTitle('第二章').waitFor();
    await chapterShown();
    expect(await shownText(page)).toBe(secondText);
    expect(await storedText(second)).toBe(secondText);
    await expect.poll(() => storedText(first)).toBe(`${firstText}读取时写下`);
  });

  it('hands the keyboard to a pressed chapter: keys typed at once land in it and are stored', async () => {
    const { first, second } = await openTwoVolumeBook();
    await row('第一卷').click();
    await pressChapter('第二章');
    // No click into the text: the keys go wherever the press left the focus.
    await page.keyboard.type('直接落笔');
    await expect.poll(() => shownText(page)).toContain('直接落笔');
    await expect.poll(() => storedText(second), { timeout: 30_000 }).toContain('直接落笔');
    expect(await storedText(first)).not.toContain('直接落笔');

    await pressChapter('第一章');
    await page.keyboard.type('回到甲章');
    await expect.poll(() => storedText(first), { timeout: 30_000 }).toContain('回到甲章');
    expect(await storedText(second)).not.toContain('回到甲章');
  });
});

describe('the rows\' menus', () => {
  it('a chapter row\'s right click opens the chapter menu, a volume row\'s "more" the volume sheet', async () => {
    await openTwoVolumeBook();
    await row('第一卷').click();
    await row('第一章').click({ button: 'right' });
    await page.getByText('删除本章', { exact: true }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByText('删除本章', { exact: true }).waitFor({ state: 'detached' });

    await sideBar().getByLabel('more', { exact: true }).first().click();
    await page.getByText('释放卷', { exact: true }).waitFor();
  });
});

describe('the outline list beside the editor', () => {
  it('unfolds a pressed outline to its full text and folds it on a second press', async () => {
    const { bookId } = await openTwoVolumeBook();
    const content = Array.from({ length: 12 }, (_, line) => `第${line + 1}行大纲`).join('\n');
    await inPage(`await OutlineRepository.saveOutline({ parentId: ${JSON.stringify(bookId)}, name: '主线', content: ${JSON.stringify(content)} });`);
    await sideBar().getByRole('tab', { name: '大纲' }).click();
    const outline = sideBar().locator('[aria-selected]').filter({ hasText: '主线' });
    const height = () => outline.evaluate((element) => element.getBoundingClientRect().height);
    await outline.waitFor();
    const folded = await height();

    await sideBar().getByText('主线', { exact: true }).click();
    await expect.poll(() => outline.getAttribute('aria-selected')).toBe('true');
    expect(await height()).toBeGreaterThan(folded + 100);

    await sideBar().getByText('主线', { exact: true }).click();
    await expect.poll(() => outline.getAttribute('aria-selected')).toBe('false');
    expect(await height()).toBe(folded);
  });
});

describe('the chapter page on a narrow window', () => {
  it('shows the lists, and a pressed chapter opens in the editor', async () => {
    await page.setViewportSize({ width: 600, height: 800 });
    try {
      await inPage(
        `const { bookId, volumeId } = await saveBookWithFirstChapter('窄屏书');
         BookService.toggleUnfoldVolumeId(bookId, volumeId);
         Router.openChapter({ bookId });`,
      );
      await page.getByTestId('side-list-tabs').getByText('第一章', { exact: true }).click();
      await editorTitle('第一章').waitFor();
      await chapterShown();
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });
});

describe('the book with no chapter open on the desktop, in focus mode', () => {
  const fab = (part: string) => page.getByTestId(`focus-mode-${part}`);
  const toolbar = () => page.getByTestId('editor-toolbar');
  const floating = () => page.getByTestId('screen-FloatChapter');

  /** Focus mode through the toolbar, then the floating button's chapter list (closed by a press beside it) and its way out. */
  async function focusModeAndBack(): Promise<void> {
    await page.getByTestId('editor-toolbar-focusMode').click();
    await toolbar().waitFor({ state: 'detached' });
    await fab('menu').click();
    await fab('chapters').click();
    await floating().getByText('第一卷', { exact: true }).waitFor();
    await floating().getByLabel('关闭').click({ position: { x: 900, y: 400 } });
    await floating().waitFor({ state: 'detached' });
    await fab('menu').click();
    await fab('leave').click();
    await toolbar().waitFor();
    await page.getByTestId('focus-mode-fab').waitFor({ state: 'detached' });
  }

  // Focus mode is stored: a test that stops half-way must not leave the next one in it.
  const leaveFocusMode = () => page.evaluate(() => localStorage.removeItem('ambit\\editor_focus_mode_key'));

  it('the chapter page offers the chapter list and the way out through the focus-mode button', async () => {
    try {
      await inPage(`const { bookId } = await saveBookWithFirstChapter('欢迎书'); Router.openChapter({ bookId });`);
      await page.getByTestId('screen-Chapter').getByText('砚舟，创作你的世界~').waitFor();
      await focusModeAndBack();
      await page.getByTestId('screen-Chapter').waitFor();
    } finally {
      await leaveFocusMode();
    }
  });

  it('so does the editor once its chapter is closed', async () => {
    try {
      await openTwoVolumeBook();
      await page.getByTestId('editor-close-chapter').click();
      await page.getByTestId('screen-Editor').waitFor({ state: 'detached' });
      await focusModeAndBack();
    } finally {
      await leaveFocusMode();
    }
  });
});

describe('the floating chapter list on a narrow window', () => {
  const floating = () => page.getByTestId('screen-FloatChapter');
  const floatingRow = (name: string) => floating().getByText(name, { exact: true });
  const hasFloatRoute = () => inPage<boolean>(`return Navigation.hasRoute('FloatChapter');`);

  it('switches the chapter and closes; a window widened to the desktop closes it too', async () => {
    await page.setViewportSize({ width: 600, height: 800 });
    try {
      const { bookId, first } = await openTwoVolumeBook();
      expect(await sideBar().count()).toBe(0);
      await inPage(`BookService.toggleUnfoldVolumeId(${JSON.stringify(bookId)}, (await ChapterRepository.findChapterById(${JSON.stringify(first)})).parentId);`);

      await inPage(`Router.openFloatChapter();`);
      await floatingRow('第二章').click();
      await editorTitle('第二章').waitFor();
      await chapterShown();
      await expect.poll(hasFloatRoute).toBe(false);

      await inPage(`Router.openFloatChapter();`);
      await floatingRow('第一章').waitFor();
      await page.setViewportSize({ width: 1280, height: 800 });
      await expect.poll(hasFloatRoute).toBe(false);
      await row('第一章').waitFor();
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });
});

describe('a long book', () => {
  it('mounts only the rows in view of a 2,000-chapter volume', async () => {
    await inPage(
      `const { bookId, volumeId, chapterId } = await saveBookWithFirstChapter('长篇');
       for (let n = 2; n <= 2000; n += 1) await ChapterRepository.saveChapter({ parentId: volumeId, name: '第' + n + '章' });
       BookService.toggleUnfoldVolumeId(bookId, volumeId);
       Router.openEditor({ bookId, chapterId });`,
    );
    await row('第10章').waitFor();
    expect(await sideBar().getByText('2000章    0字').count()).toBe(1);
    const mounted = await sideBar().locator('[data-index]').count();
    expect(mounted).toBeGreaterThan(5);
    expect(mounted).toBeLessThan(60);
    expect(await row('第2000章').count()).toBe(0);
  }, 120_000);
});
