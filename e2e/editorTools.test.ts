// The editor's controls on the application's real route tree in Chromium: the desktop header's
// toolbar, save button, chapter switcher and chapter menu (and how they share the header at every
// window width), focus mode, and the punctuation bar. Whatever way the writer moves between
// chapters, each chapter's text is stored in that chapter.
import type { CDPSession, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { editorToolsHarness } from './fixtures/editor-tools-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { afterPageTimers, pastClickLock } from './support/waits.ts';
import { shownText } from './support/editorText.ts';
import { editorHeaderLayout } from './support/editorHeader.ts';

const harness = harnessPageForTests(editorToolsHarness, 'data', { reachesService: true });
let page: Page;
let book: { bookId: string; chapters: string[] };

/** Runs code in the page with the Router, the navigation service, the repositories and the bus in scope. */
function inPage<T = void>(code: string): Promise<T> {
  return page.evaluate(
    `(async () => { const { Router, Navigation } = window.harness; const { ChapterRepository, ContentRepository, saveBookWithFirstChapter, EventBus } = window.data; ${code} })()`,
  ) as Promise<T>;
}

/** A book of one volume with the chapters 第一章, 第二章 and 第三章, the first one open in the editor. */
async function openBookOfThreeChapters(): Promise<void> {
  book = await inPage(`
    const { bookId, volumeId, chapterId } = await saveBookWithFirstChapter('三章书');
    const second = await ChapterRepository.saveChapter({ name: '第二章', parentId: volumeId });
    const third = await ChapterRepository.saveChapter({ name: '第三章', parentId: volumeId });
    return { bookId, chapters: [chapterId, second, third] };`);
  await openChapter(0);
}

const openChapter = async (index: number) => {
  await inPage(`Router.openEditor(${JSON.stringify({ bookId: book.bookId, chapterId: book.chapters[index] })});`);
  await chapterShown(index);
};

type RouterHarness = { harness: { Navigation: { findRouteParams(name: string): { chapterId?: string } | undefined } } };

/** Waits until the editor holds chapter `index` of the book, read and shown. */
async function chapterShown(index: number): Promise<void> {
  await page.waitForFunction(
    (id) => (window as unknown as RouterHarness).harness.Navigation.findRouteParams('Editor')?.chapterId === id,
    book.chapters[index],
  );
  await page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
}

/** Focusing an empty chapter indents its first paragraph. */
const indent = ' '.repeat(8);

const editable = () => page.locator('[data-slate-editor]');
const toolbarButton = (action: string) => page.getByTestId(`editor-toolbar-${action}`);

/** The stored text of each chapter; null for a chapter never opened, which has no text row. */
const storedTexts = () =>
  inPage<(string | null)[]>(`return Promise.all(${JSON.stringify(book.chapters)}.map(async (id) => (await ContentRepository.findContentById(id))?.content ?? null));`);

async function typeAtEnd(text: string): Promise<void> {
  await editable().click();
  await page.keyboard.press('Control+End');
  await page.keyboard.type(text);
}

beforeEach(async () => {
  page = harness.page;
  await page.getByTestId('screen-BookShelf').waitFor();
  await openBookOfThreeChapters();
});

describe('switching chapters', () => {
  it('stores every text in its own chapter through next, previous, a double press and closing the chapter', async () => {
    await typeAtEnd('甲文');
    // The button leaves the keyboard in the editor: the empty chapter it opens is not focused anew,
    // so it gets no indent.
    await page.getByTestId('editor-next-chapter').click();
    await chapterShown(1);
    await typeAtEnd('乙文');
    await page.getByTestId('editor-previous-chapter').click();
    await chapterShown(0);
    expect(await shownText(page)).toBe(`${indent}甲文`);
    await typeAtEnd('再写');

    // A double press moves one chapter, not two, also when the page is busy and handles the second
    // press only after the first one's chapter is shown, more than half a second later.
    await page.getByTestId('editor-next-chapter').evaluate((button: HTMLElement) => {
      const secondPress = new MouseEvent('click', { bubbles: true, cancelable: true });
      button.click();
      Object.assign(window, { secondPress });
    });
    await chapterShown(1);
    await afterPageTimers(page, 600);
    await page.getByTestId('editor-next-chapter').evaluate((button: HTMLElement) => {
      button.dispatchEvent((window as unknown as { secondPress: MouseEvent }).secondPress);
    });
    // A fixed time on purpose, on the page's clock: it shows that the second press does not move on
    // to a third chapter, and nothing later would show it.
    await afterPageTimers(page, 600);
    await chapterShown(1);
    expect(await shownText(page)).toBe('乙文');
    await typeAtEnd('续');

    // Closing the chapter shows the welcome view; reopening brings the text back.
    await page.getByTestId('editor-close-chapter').click();
    await page.getByText('砚舟，创作你的世界~').waitFor();
    await openChapter(1);
    expect(await shownText(page)).toBe('乙文续');

    await expect.poll(storedTexts, { timeout: 30_000 }).toEqual([`${indent}甲文再写`, '乙文续', null]);
  });

  it('leaves the chapter being left alone while the next one is read: bar symbols and undo wait for it', async () => {
    await typeAtEnd('甲');
    await expect.poll(storedTexts, { timeout: 30_000 }).toEqual([`${indent}甲`, null, null]);
    await inPage(`
      const read = ContentRepository.findContentSafelyById;
      let release;
      window.readHeld = new Promise((resolve) => (release = resolve));
      window.releaseRead = release;
      ContentRepository.findContentSafelyById = async (id) => { await window.readHeld; return read(id); };`);
    await page.getByTestId('editor-next-chapter').click();
    await page.locator('[data-testid="screen-Editor"][aria-busy="true"]').waitFor();
    await page.getByTestId('punctuation-bar').evaluate((bar: HTMLElement) => (bar.style.transform = 'none'));
    await inPage(`EventBus.emit('undo');`);
    await page.getByTestId('punctuation-（）').click();
    await inPage(`window.releaseRead();`);
    await chapterShown(1);
    expect(await shownText(page)).toBe('');
    await expect.poll(storedTexts).toEqual([`${indent}甲`, '', null]);
  });

  it('warns at the first and the last chapter and stays', async () => {
    await page.getByTestId('editor-previous-chapter').click();
    await page.getByText('没有上一章节了').waitFor();
    await openChapter(2);
    await page.getByTestId('editor-next-chapter').click();
    await page.getByText('没有下一章节了').waitFor();
    expect(await inPage<string>(`return Navigation.findRouteParams('Editor').chapterId;`)).toBe(book.chapters[2]);
  });
});

describe('the desktop toolbar', () => {
  it('offers undo and redo only as the history allows, and saves once under a double press', async () => {
    expect(await toolbarButton('undo').getAttribute('aria-disabled')).toBe('true');
    await page.getByText('已保存').waitFor();
    await typeAtEnd('一二三');
    await page.getByText('等待保存').waitFor();
    expect(await toolbarButton('undo').getAttribute('aria-disabled')).not.toBe('true');

    await toolbarButton('undo').click();
    await expect.poll(() => shownText(page)).not.toBe(`${indent}一二三`);
    expect(await toolbarButton('redo').getAttribute('aria-disabled')).not.toBe('true');
    await toolbarButton('redo').click();
    await expect.poll(() => shownText(page)).toBe(`${indent}一二三`);

    await inPage(`window.saves = 0; EventBus.on('save', () => window.saves++);`);
    await page.getByText('等待保存').dblclick();
    await page.getByText('已保存').waitFor();
    expect(await page.evaluate(() => (window as unknown as { saves: number }).saves)).toBe(1);
    expect(await storedTexts()).toEqual([`${indent}一二三`, null, null]);
  });

  it('opens the chapter menu below the category button; an item runs after the menu has closed', async () => {
    const button = (await toolbarButton('category').boundingBox())!;
    await toolbarButton('category').click();
    const menu = page.getByTestId('chapter-menu');
    await menu.waitFor();
    const box = (await menu.boundingBox())!;
    // The menu's content hangs from the anchor 24 px below the button's bottom-right corner.
    expect(box.y).toBeGreaterThanOrEqual(button.y + button.height + 24 - 1);

    await inPage(`window.seen = []; Router.openEditorSetting = () => window.seen.push(document.querySelector('[data-testid="chapter-menu"]') ? 'open' : 'closed');`);
    await page.getByText('常规设置').click();
    await menu.waitFor({ state: 'detached' });
    await expect.poll(() => page.evaluate(() => (window as unknown as { seen: string[] }).seen)).toEqual(['closed']);
  });
});

describe('the desktop header at every window width', () => {
  /** Longer than the name box holds even in the widest window. */
  const longName = '第二章 夜雨/故人，灯下重读旧信';
  const sideBarOuter = () => page.getByTestId('chapter-side-bar').locator('..');

  /** Opens or closes the side bar by its toolbar button, as the writer does, and waits until it has finished moving. */
  async function setSideBar(open: boolean): Promise<void> {
    const width = () => sideBarOuter().evaluate((element) => element.getBoundingClientRect().width);
    if ((await width() > 0) !== open) await toolbarButton('chapter').click();
    await expect.poll(width).toBe(open ? 270 : 0);
  }

  it('keeps every control whole, apart and pressable from the least window width up, and cuts a long name with an ellipsis', async () => {
    await inPage(`await ChapterRepository.updateChapter({ id: ${JSON.stringify(book.chapters[0])}, name: ${JSON.stringify(longName)} });`);
    await page.getByTestId('editor-chapter-name').getByText(longName).waitFor();
    try {
      for (const width of [820, 960, 1600]) {
        await page.setViewportSize({ width, height: 720 });
        for (const sideBarOpen of [true, false]) {
          await setSideBar(sideBarOpen);
          const layout = await page.evaluate(editorHeaderLayout);
          const at = `${width} px, side bar ${sideBarOpen ? 'open' : 'closed'}`;
          expect({ at, overlapping: layout.overlapping, outside: layout.outside, unreachable: layout.unreachable }).toEqual({ at, overlapping: [], outside: [], unreachable: [] });
          expect({ at, cut: layout.name.cut, ellipsis: layout.name.ellipsis }).toEqual({ at, cut: true, ellipsis: true });
          // Never cut to nothing: at least the first two characters show.
          expect(layout.name.shownWidth, at).toBeGreaterThanOrEqual(26);
        }
      }
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
      await setSideBar(true);
    }
  });
});

describe('the compact toolbar', () => {
  it("sits in the Editor route's own header and swaps share for undo and redo while the editor has the focus", async () => {
    await page.setViewportSize({ width: 600, height: 800 });
    try {
      await page.getByTestId('editor-toolbar').waitFor();
      const shown = () => page.locator('[data-testid^="editor-toolbar-"]').evaluateAll((buttons) => buttons.map((button) => button.getAttribute('data-testid')!.slice('editor-toolbar-'.length)));
      await expect.poll(shown).toEqual(['share', 'chapter', 'more']);
      await editable().click();
      await expect.poll(shown).toEqual(['undo', 'redo', 'chapter', 'more']);
      expect(await page.getByText('已保存').count()).toBe(0);
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });

  it('opens a chapter made from its "more" sheet with the keyboard in it: keys typed at once land there and are stored', async () => {
    await page.setViewportSize({ width: 600, height: 800 });
    try {
      await page.evaluate(() => localStorage.setItem('ambit\\storage-token-key', 'token'));
      await toolbarButton('more').click();
      await pastClickLock(page);
      await page.getByText('新建章节', { exact: true }).click();
      const field = page.getByPlaceholder('请输入章节名称');
      await expect.poll(() => field.inputValue()).toBe('第四章');
      await page.getByText('创建章节', { exact: true }).click();
      await page.getByTestId('screen-Editor').getByText('第四章', { exact: true }).waitFor();
      await page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
      const created = await inPage<string>(`return Navigation.findRouteParams('Editor').chapterId;`);
      expect(book.chapters).not.toContain(created);

      // No click into the text: the keys go wherever the dialog's button left the focus.
      await page.keyboard.type('新章开篇');
      await expect.poll(() => shownText(page)).toBe(`${indent}新章开篇`);
      const stored = () => inPage<string | null>(`return (await ContentRepository.findContentById(${JSON.stringify(created)}))?.content ?? null;`);
      await expect.poll(stored, { timeout: 30_000 }).toBe(`${indent}新章开篇`);
    } finally {
      await page.evaluate(() => localStorage.removeItem('ambit\\storage-token-key'));
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });
});

describe('focus mode', () => {
  it('hides the toolbar and brings it back through the floating button, keeping the text', async () => {
    await typeAtEnd('专注');
    await toolbarButton('focusMode').click();
    await page.getByTestId('editor-toolbar').waitFor({ state: 'detached' });
    expect(await page.getByText('已保存').or(page.getByText('等待保存')).count()).toBe(0);
    await page.getByTestId('focus-mode-menu').click();
    await page.getByTestId('focus-mode-leave').click();
    await page.getByTestId('editor-toolbar').waitFor();
    await page.getByTestId('focus-mode-fab').waitFor({ state: 'detached' });
    expect(await shownText(page)).toBe(`${indent}专注`);
    await typeAtEnd('模式');
    await expect.poll(storedTexts, { timeout: 30_000 }).toEqual([`${indent}专注模式`, null, null]);
  });
});

describe('the punctuation bar', () => {
  /** Brings the bar into view as an on-screen keyboard would. */
  const liftBar = () => page.getByTestId('punctuation-bar').evaluate((bar: HTMLElement) => (bar.style.transform = 'none'));
  const symbol = (text: string) => page.getByTestId(`punctuation-${text}`);

  async function compose(cdp: CDPSession, text: string): Promise<void> {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await cdp.send('Input.insertText', { text });
  }

  it('waits out of view without an on-screen keyboard', async () => {
    const bar = (await page.getByTestId('punctuation-bar').boundingBox())!;
    const screen = (await page.getByTestId('screen-Editor').boundingBox())!;
    expect(bar.y).toBeGreaterThanOrEqual(screen.y + screen.height);
  });

  it('inserts at the caret, a pair around it, and composing goes on where it left the caret', async () => {
    await liftBar();
    const cdp = await page.context().newCDPSession(page);
    await editable().click();
    await compose(cdp, '你好');
    await symbol('“”').click();
    await compose(cdp, '世界');
    await page.keyboard.press('End');
    await symbol('。').click();
    await page.keyboard.press('Home');
    await symbol('《》').click();
    await page.keyboard.type('A');
    await expect.poll(() => shownText(page)).toBe(`《A》${indent}你好“世界”。`);
    await expect.poll(storedTexts, { timeout: 30_000 }).toEqual([`《A》${indent}你好“世界”。`, null, null]);
  });
});
