// The shelf and the book screens on the real database in Chromium, each case on a fresh profile:
// what the shelf shows for the books there are, its right-click menus, the order a drag writes, the
// book information screen's save (kept edits on a failed write, a cleared brief), and the trash.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { shelfHarness } from './fixtures/shelf-harness/vite.config.ts';
import { serveHarness } from './support/harness.ts';
import { draggedCopyShown, framesDrawn, holdUntil, pastClickLock, patience } from './support/waits.ts';
import { collectPageErrors, cover, logInLocally, openBrowser, type BrowserSession, type StaticServer } from './support/index.ts';

let server: StaticServer;
let url: string;
let session: BrowserSession | undefined;
let errors: string[] = [];
let page: Page;

beforeAll(async () => {
  ({ server, url } = await serveHarness(shelfHarness));
}, 120_000);
afterAll(async () => server?.close());
afterEach(async () => {
  await session?.close();
  session = undefined;
  expect(errors).toEqual([]);
});

/** The application on a fresh profile, logged in with a local token, at the given window size. */
async function openApp(width = 1280, height = 800): Promise<void> {
  session = await openBrowser();
  page = session.page;
  errors = collectPageErrors(page);
  await page.setViewportSize({ width, height });
  await page.goto(url);
  await page.waitForFunction(() => 'shelf' in window && 'harness' in window);
  await page.getByTestId('screen-BookShelf').waitFor();
  await logInLocally(page);
}

const inPage = <T>(code: string): Promise<T> =>
  page.evaluate(`(async () => { const { Router } = window.harness; const data = window.shelf; ${code} })()`) as Promise<T>;

/** Creates books named `names` in order, each with its first volume and chapter; their ids. */
const booksWithChapters = (...names: string[]) =>
  inPage<{ bookId: string; chapterId: string }[]>(`
    const made = [];
    for (const name of ${JSON.stringify(names)}) made.push(await data.saveBookWithFirstChapter(name));
    return made;`);

const booksWithoutChapters = (...names: string[]) =>
  inPage<string[]>(`
    const ids = [];
    for (const name of ${JSON.stringify(names)}) ids.push(await data.BookRepository.saveBook({ name }));
    return ids;`);

const storedBook = (id: string) =>
  inPage<{ name: string; brief: string | null; cover: string | null; sort: number }>(
    `const book = await data.BookRepository.findBookById(${JSON.stringify(id)}); return { name: book.name, brief: book.brief, cover: book.cover, sort: book.sort };`,
  );

const bar = () => page.getByTestId('continue-writing-bar');
const shelf = () => page.getByTestId('screen-BookShelf');

describe('the shelf', () => {
  it('with no book offers to create one, and shows no last-edited bar', async () => {
    await openApp();
    await shelf().getByText('还没有创建书籍哦～').waitFor();
    expect(await shelf().getByRole('button', { name: '创建书籍' }).count()).toBe(1);
    expect(await bar().count()).toBe(0);
  });

  it('shows books without a live chapter but no bar, and opens such a book at its chapter page', async () => {
    await openApp();
    // Every book the bar ever names, from before the first book on.
    await page.evaluate(() => {
      const named: string[] = [];
      (window as unknown as { barNamed: string[] }).barNamed = named;
      new MutationObserver(() => {
        const text = document.querySelector('[data-testid="continue-writing-bar"]')?.textContent;
        if (text && !named.includes(text)) named.push(text);
      }).observe(document.body, { childList: true, subtree: true, characterData: true });
    });
    await booksWithoutChapters('空书');
    const [trashed] = await booksWithChapters('废章之书');
    await inPage(`await data.ChapterRepository.trashChapterById(${JSON.stringify(trashed.chapterId)});`);
    await cover(page, '空书').waitFor();
    await cover(page, '废章之书').waitFor();
    // Until its chapter went to the trash, that book was rightly the one written in last; once it
    // is there, no book is. From here on the bar may name only the book written in next.
    await bar().waitFor({ state: 'hidden' });
    const beforeTrash = await page.evaluate(() => (window as unknown as { barNamed: string[] }).barNamed.splice(0));
    expect(beforeTrash.filter((text) => !text.includes('废章之书'))).toEqual([]);
    // A book written in later comes to the bar after the books above would have.
    await booksWithChapters('后写之书');
    await bar().getByText('后写之书').waitFor(patience);
    const named = await page.evaluate(() => (window as unknown as { barNamed: string[] }).barNamed);
    expect(named.filter((text) => !text.includes('后写之书'))).toEqual([]);

    await cover(page, '废章之书').click({ force: true });
    await page.getByTestId('screen-Chapter').waitFor();
    expect(await page.getByTestId('screen-Editor').count()).toBe(0);
  });

  it('moves the last-edited book into the bar and the header card as chapters of other books change', async () => {
    await openApp();
    const [first] = await booksWithChapters('甲书', '乙书');
    await bar().getByText('乙书').waitFor();

    await inPage(`await data.ChapterRepository.updateChapter({ id: ${JSON.stringify(first.chapterId)}, name: '新的一章' });`);
    await bar().getByText('甲书').waitFor();
    expect(await bar().textContent()).toMatch(/上次码字时间：\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}/);

    // The compact layout shows the same book in the header card instead of the bar.
    await page.setViewportSize({ width: 420, height: 820 });
    await shelf().getByText('上次码字：新的一章').waitFor();
    expect(await shelf().getByText('还没有书籍简介哦～').count()).toBe(1);
    expect(await bar().count()).toBe(0);
  });

  it('draws a long shelf a view at a time and reaches its last book by scrolling', async () => {
    await openApp(1280, 600);
    await booksWithoutChapters(...Array.from({ length: 150 }, (_, n) => `第${n + 1}本`));
    await cover(page, '第1本').waitFor();
    const drawn = () => shelf().getByText(/^第\d+本$/).count();
    expect(await drawn()).toBeLessThan(150);
    await page.mouse.move(700, 300);
    for (let turn = 0; turn < 20 && (await cover(page, '第150本').count()) === 0; turn += 1) {
      await page.mouse.wheel(0, 1500);
      await framesDrawn(page);
    }
    await cover(page, '第150本').waitFor();
    expect(await cover(page, '第1本').count()).toBe(0);
  });

  it('opens the book menu on a cover and the shelf menu between covers', async () => {
    await openApp();
    await booksWithChapters('左书', '右书');
    await cover(page, '右书').waitFor();
    const [left, right] = [await cover(page, '左书').boundingBox(), await cover(page, '右书').boundingBox()];
    const rightClick = async (x: number, y: number) => {
      // Menus ignore presses for 300 ms after they open or close.
      await pastClickLock(page);
      await page.mouse.click(x, y, { button: 'right' });
    };
    const menu = async () => ({
      book: await page.getByText('书籍信息', { exact: true }).count(),
      shelf: await page.getByText('新建书籍', { exact: true }).count(),
    });

    await rightClick(left!.x + left!.width / 2, left!.y + left!.height / 2);
    await expect.poll(menu).toEqual({ book: 1, shelf: 0 });
    await page.keyboard.press('Escape');
    await page.mouse.click(5, 5);

    await expect.poll(menu).toEqual({ book: 0, shelf: 0 });
    await rightClick((left!.x + left!.width + right!.x) / 2, left!.y + left!.height / 2);
    await expect.poll(menu).toEqual({ book: 0, shelf: 1 });
  });
});

describe('book sorting', () => {
  it('writes sort 0 for the last book dragged to the first place and shifts the others', async () => {
    await openApp();
    const ids = await booksWithoutChapters('一号', '二号', '三号');
    await inPage('Router.openBookSort();');
    const sortScreen = page.getByTestId('screen-BookSort');
    await sortScreen.getByText('三号').waitFor();
    const from = (await sortScreen.getByText('三号').boundingBox())!;
    const to = (await sortScreen.getByText('一号').boundingBox())!;
    // A press becomes a drag after a 500 ms hold.
    await holdUntil(page, [from.x + from.width / 2, from.y - 40], () => draggedCopyShown(page, '三号'));
    await page.mouse.move(to.x + to.width / 2, to.y - 40, { steps: 20 });
    await framesDrawn(page);
    await page.mouse.up();

    await expect.poll(async () => Promise.all(ids.map(async (id) => (await storedBook(id)).sort))).toEqual([1, 2, 0]);
  });

  it('hides the sort tip for good once it is closed', async () => {
    await openApp();
    await booksWithoutChapters('一号', '二号');
    await inPage('Router.openBookSort();');
    await page.getByText('长按后拖动进行排序').waitFor();
    await page.getByTestId('sort-tip-close').click();
    expect(await page.getByText('长按后拖动进行排序').count()).toBe(0);
    await page.reload();
    await page.waitForFunction(() => 'harness' in window);
    await inPage('Router.openBookSort();');
    await page.getByTestId('screen-BookSort').getByText('一号').waitFor();
    expect(await page.getByText('长按后拖动进行排序').count()).toBe(0);
  });
});

describe('book information', () => {
  const saveButton = () => page.getByRole('button', { name: '保存', exact: true });
  const saveDisabled = async () => (await saveButton().getAttribute('aria-disabled')) === 'true';
  const nameField = () => page.getByPlaceholder('请输入书籍名称');
  const briefField = () => page.getByTestId('screen-BookInfo').getByPlaceholder('请输入书籍简介~');

  async function openInfo(brief?: string): Promise<string> {
    await openApp();
    const id = await inPage<string>(`return data.BookRepository.saveBook({ name: '原名', brief: ${JSON.stringify(brief ?? null)} });`);
    await inPage(`Router.openBookInfo({ bookId: ${JSON.stringify(id)} });`);
    await expect.poll(() => nameField().inputValue()).toBe('原名');
    return id;
  }

  it('enables saving only for a real change with a name', async () => {
    const id = await openInfo();
    expect(await saveDisabled()).toBe(true);
    await nameField().press('End');
    await nameField().press('X');
    expect(await saveDisabled()).toBe(false);
    await nameField().press('Backspace');
    expect(await saveDisabled()).toBe(true);
    await nameField().fill('');
    expect(await saveDisabled()).toBe(true);

    await nameField().fill('   ');
    expect(await saveDisabled()).toBe(false);
    await saveButton().click();
    await page.getByText('保存成功').waitFor();
    await page.getByTestId('screen-BookInfo').waitFor({ state: 'detached' });
    expect(await storedBook(id)).toMatchObject({ name: '未命名', brief: null, cover: null });
  });

  it('clears the stored brief when the writer empties it', async () => {
    const id = await openInfo('旧的简介');
    await expect.poll(() => briefField().textContent()).toBe('旧的简介');
    await briefField().click();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    await saveButton().click();
    await page.getByText('保存成功').waitFor();
    expect((await storedBook(id)).brief).toBeNull();
  });

  it('keeps the screen and the edits when the write fails, and saves them on the next press', async () => {
    const id = await openInfo('简介');
    await nameField().fill('改过的名字');
    await inPage(`
      const database = data.DBManager.database;
      const write = database.write;
      database.write = function () { database.write = write; return Promise.reject(new Error('disk full')); };`);
    await saveButton().click();
    await page.getByText('保存失败！').waitFor();
    expect(await page.getByText('保存成功').count()).toBe(0);
    expect(await nameField().inputValue()).toBe('改过的名字');
    expect(await storedBook(id)).toMatchObject({ name: '原名', brief: '简介' });

    await saveButton().click();
    await page.getByText('保存成功').waitFor();
    expect(await storedBook(id)).toMatchObject({ name: '改过的名字', brief: '简介' });
  });
});

describe('the book trash', () => {
  it('lists the most recently trashed book first and restores one through its menu', async () => {
    await openApp();
    await inPage('Router.openBookTrash();');
    await page.getByText('还没有已删除的书籍哦~').waitFor();
    await inPage('Router.goBack();');

    const ids = await booksWithoutChapters('先删的', '后删的', '留着的');
    await inPage(`
      await data.BookRepository.trashBookById(${JSON.stringify(ids[0])});
      // Apart on the clock, so that the second trashing is the later one.
      const first = Date.now();
      while (Date.now() === first) await new Promise((resolve) => setTimeout(resolve, 1));
      await data.BookRepository.trashBookById(${JSON.stringify(ids[1])});`);
    await inPage('Router.openBookTrash();');
    const trash = page.getByTestId('screen-BookTrash');
    await trash.getByText('先删的').waitFor();
    const names = await trash.getByText(/删的$/).allTextContents();
    expect(names).toEqual(['后删的', '先删的']);

    await pastClickLock(page);
    await trash.getByText('先删的').click({ button: 'right', force: true });
    await page.getByText('恢复书籍', { exact: true }).click();
    await expect.poll(() => trash.getByText('先删的').count()).toBe(0);
    expect((await storedBook(ids[0])).sort).toBe(0);
  });
});
