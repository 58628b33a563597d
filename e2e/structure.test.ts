// A book's structure in Chromium, on the real route tree and database: sort screens store a
// dragged order; the chapter trash counts its volumes' trashed chapters, follows the reverse flag
// and brings a volume back with one restored chapter; the batch screen's boxes follow their
// volumes, and its move and trash touch exactly what is checked; a failed outline save keeps
// the writer's text.
import type { Locator, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { sideListsHarness } from './fixtures/side-lists-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { draggedCopyShown, framesDrawn, holdUntil, pastClickLock } from './support/waits.ts';

const harness = harnessPageForTests(sideListsHarness, 'data', { reachesService: true, readyScreen: 'screen-BookShelf' });
/** Runs code in the page with `Router`, `Navigation` and the data helpers of the harness in scope. */
const inPage = harness.run;
let page: Page;
beforeEach(() => {
  page = harness.page;
});

const json = (value: unknown) => JSON.stringify(value);
const statusOf = (table: 'Volume' | 'Chapter', id: string) =>
  inPage<number>(`return (await ${table}Repository.find${table}ById(${json(id)})).status;`);
const [Normal, Trash] = [0, 1];

async function centreOf(locator: Locator): Promise<[number, number]> {
  const box = (await locator.boundingBox())!;
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
}

/** The top edges of the named texts, to compare their order on screen. */
const topsOf = (screen: Locator, names: string[]) =>
  Promise.all(names.map(async (name) => (await screen.getByText(name, { exact: true }).boundingBox())!.y));

/** Opens the target's right-click menu, which ignores a right-click for 300 ms after it opened or closed, and presses an item. */
async function pressInMenu(target: Locator, item: string): Promise<void> {
  await target.waitFor();
  await pastClickLock(page);
  await target.click({ button: 'right' });
  await page.getByText(item, { exact: true }).click();
}

describe('sort screens', () => {
  /** Holds the row showing `from` past the drag delay and drops it on the row showing `to`. */
  async function drag(screen: Locator, from: string, to: string): Promise<void> {
    const row = (name: string) => screen.getByRole('button', { name, exact: true });
    await row(from).waitFor();
    await holdUntil(page, await centreOf(row(from)), () => draggedCopyShown(page, from));
    await page.mouse.move(...(await centreOf(row(to))), { steps: 15 });
    await framesDrawn(page);
    await page.mouse.up();
  }

  /** A book with 第一卷 and 第二卷, its volume sort screen open. */
  async function openVolumeSort(): Promise<{ first: string; second: string }> {
    return inPage<{ first: string; second: string }>(
      `const { bookId, volumeId: first } = await saveBookWithFirstChapter('排序书');
       const second = await VolumeRepository.saveVolume({ parentId: bookId, name: '第二卷' });
       Router.openVolumeSort({ bookId });
       return { first, second };`,
    );
  }

  it('store a dragged order: the second volume moved to the top gets sort 0, the former first 1', async () => {
    const { first, second } = await openVolumeSort();
    const screen = page.getByTestId('screen-VolumeSort');
    await screen.getByText('长按后拖动进行排序').waitFor();
    await drag(screen, '第二卷', '第一卷');
    const sorts = `return [(await VolumeRepository.findVolumeById(${json(second)})).sort, (await VolumeRepository.findVolumeById(${json(first)})).sort];`;
    await expect.poll(() => inPage<number[]>(sorts)).toEqual([0, 1]);
    const [top, below] = await topsOf(screen, ['第二卷', '第一卷']);
    expect(top).toBeLessThan(below);
  });

  it('show the stored order again and say so when the write fails', async () => {
    await openVolumeSort();
    await page.evaluate(() => {
      const repository = (window as unknown as { data: { VolumeRepository: Record<string, unknown> } }).data.VolumeRepository;
      repository.updateVolumesSort = () => Promise.reject(new Error('the disk is full'));
    });
    const screen = page.getByTestId('screen-VolumeSort');
    await drag(screen, '第二卷', '第一卷');
    await page.getByText('保存失败！').waitFor();
    await expect.poll(async () => {
      const [first, second] = await topsOf(screen, ['第一卷', '第二卷']);
      return first < second;
    }).toBe(true);
  });

  it('over a volume without chapters show "还没有数据哦~" and no tip bar', async () => {
    await inPage(
      `const { bookId } = await saveBookWithFirstChapter('空卷书');
       const empty = await VolumeRepository.saveVolume({ parentId: bookId, name: '空卷' });
       Router.openChapterSort({ volumeId: empty });`,
    );
    const screen = page.getByTestId('screen-ChapterSort');
    await screen.getByText('还没有数据哦~').waitFor();
    expect(await screen.getByText('长按后拖动进行排序').count()).toBe(0);
  });
});

describe('the chapter trash', () => {
  interface TrashBook {
    bookId: string;
    volumeId: string;
    chapters: string[];
  }

  /** 第二卷 with 甲, 乙 and 丙 of 100, 200 and 0 characters, all three trashed; `whole` trashes the volume too. */
  async function trashedVolume(whole: boolean): Promise<TrashBook> {
    return inPage<TrashBook>(
      `const { bookId } = await saveBookWithFirstChapter('回收书');
       const volumeId = await VolumeRepository.saveVolume({ parentId: bookId, name: '第二卷' });
       const chapters = [];
       for (const [name, count] of [['甲', 100], ['乙', 200], ['丙', 0]]) {
         const id = await ChapterRepository.saveChapter({ parentId: volumeId, name });
         await ChapterRepository.updateChapterCount({ id, count });
         chapters.push(id);
       }
       if (${whole}) {
         await ChapterRepository.trashChaptersByParentId(volumeId);
         await VolumeRepository.trashVolumeById(volumeId);
       } else {
         for (const id of chapters) await ChapterRepository.trashChapterById(id);
       }
       Router.openChapterTrash({ bookId });
       return { bookId, volumeId, chapters };`,
    );
  }

  const screen = () => page.getByTestId('screen-ChapterTrash');

  it('shows a volume’s trashed chapters and words, its chapters with trash time and count, newest sort first when reversed', async () => {
    await trashedVolume(false);
    await screen().getByText('已删除：3章    300字', { exact: true }).waitFor();
    await screen().getByText('第二卷', { exact: true }).click();
    await screen().getByText('丙', { exact: true }).waitFor();
    expect(await screen().getByText(/^删除时间：\d{4}\.\d\d\.\d\d \d\d:\d\d {4}200字$/).count()).toBe(1);
    const [a, b, c] = await topsOf(screen(), ['甲', '乙', '丙']);
    expect(a < b && b < c).toBe(true);

    await inPage('BookService.toggleIsBookChapterReverse();');
    await expect.poll(async () => {
      const [a2, b2, c2] = await topsOf(screen(), ['甲', '乙', '丙']);
      return c2 < b2 && b2 < a2;
    }).toBe(true);
  });

  it('of a book without trashed chapters says so', async () => {
    await inPage(`const { bookId } = await saveBookWithFirstChapter('整洁书'); Router.openChapterTrash({ bookId });`);
    await screen().getByText('还没有已删除的章节哦~').waitFor();
  });

  it('restoring one chapter of a trashed volume brings the volume back, the others stay trashed', async () => {
    const { volumeId, chapters } = await trashedVolume(true);
    await screen().getByText('已删除：3章    300字', { exact: true }).waitFor();
    await screen().getByText('第二卷', { exact: true }).click();
    await pressInMenu(screen().getByText('乙', { exact: true }), '恢复章节');
    await expect.poll(() => statusOf('Volume', volumeId)).toBe(Normal);
    expect(await Promise.all(chapters.map((id) => statusOf('Chapter', id)))).toEqual([Trash, Normal, Trash]);
    await screen().getByText('已删除：2章    100字', { exact: true }).waitFor();
  });
});

describe('the batch screen', () => {
  interface BatchBook {
    bookId: string;
    v1: string;
    v2: string;
    v3: string;
    c1: string;
    c2: string;
    c3: string;
  }

  /** 第一卷 with 第一章 and 第二章, 第二卷 with 第三章, 第三卷 empty. */
  async function openBatch(): Promise<BatchBook> {
    const book = await inPage<BatchBook>(
      `const { bookId, volumeId: v1, chapterId: c1 } = await saveBookWithFirstChapter('批量书');
       const c2 = await ChapterRepository.saveChapter({ parentId: v1, name: '第二章' });
       const v2 = await VolumeRepository.saveVolume({ parentId: bookId, name: '第二卷' });
       const c3 = await ChapterRepository.saveChapter({ parentId: v2, name: '第三章' });
       const v3 = await VolumeRepository.saveVolume({ parentId: bookId, name: '第三卷' });
       Router.openBatchOperation({ bookId });
       return { bookId, v1, v2, v3, c1, c2, c3 };`,
    );
    await page.getByTestId(`batch-row-${book.v3}`).waitFor();
    return book;
  }

  const selected = (id: string) => page.getByTestId(`batch-row-${id}`).getAttribute('aria-selected');
  const box = (id: string) => page.getByTestId(`batch-box-${id}`);
  const barItem = (label: string) => page.getByTestId('batch-action-bar').getByRole('button', { name: label, exact: true });

  it('opens folded with nothing selected; a volume’s box follows its chapters; "全选" skips the empty volume', async () => {
    const { v1, v2, v3, c1, c2, c3 } = await openBatch();
    expect(await page.getByTestId(`batch-row-${c1}`).count()).toBe(0);
    expect(await barItem('移动').getAttribute('aria-disabled')).toBe('true');
    expect(await barItem('删除').getAttribute('aria-disabled')).toBe('true');
    expect(await page.getByTestId(`batch-row-${v3}`).getByText('0章    0字', { exact: true }).count()).toBe(1);

    await page.getByTestId(`batch-row-${v1}`).getByText('第一卷', { exact: true }).click();
    await box(c1).click();
    expect([await selected(c1), await selected(v1)]).toEqual(['true', 'false']);
    await box(c2).click();
    expect(await selected(v1)).toBe('true');
    await box(c1).click();
    expect([await selected(c1), await selected(v1)]).toEqual(['false', 'false']);

    // A folded volume's box checks its chapters all the same.
    await box(v2).click();
    expect(await selected(v2)).toBe('true');
    await box(v2).click();
    expect(await selected(v2)).toBe('false');

    await barItem('全选').click();
    await barItem('取消全选').waitFor();
    expect(await Promise.all([c1, c2, v1, v2, v3].map(selected))).toEqual(['true', 'true', 'true', 'true', 'false']);
    await page.getByTestId(`batch-row-${v2}`).getByText('第二卷', { exact: true }).click();
    expect(await selected(c3)).toBe('true');
    await barItem('取消全选').click();
    await barItem('全选').waitFor();
    expect(await barItem('移动').getAttribute('aria-disabled')).toBe('true');
  });

  it('moves a whole volume’s chapters behind the target’s last chapter and keeps the emptied volume', async () => {
    const { v1, v2, c1, c2, c3 } = await openBatch();
    await box(v2).click();
    await barItem('移动').click();
    await page.getByText('移动到目标卷').waitFor();
    await page.getByRole('button', { name: '第一卷', exact: true }).click();
    await page.getByText('完成', { exact: true }).last().click();
    const names = `return (await ChapterRepository.findChaptersByParentIds([${json(v1)}])).map((chapter) => chapter.id);`;
    await expect.poll(() => inPage<string[]>(names)).toEqual([c1, c2, c3]);
    expect(await statusOf('Volume', v2)).toBe(Normal);
    await page.getByTestId(`batch-row-${v2}`).getByText('0章    0字', { exact: true }).waitFor();
    expect(await barItem('删除').getAttribute('aria-disabled')).toBe('true');
  });

  it('trashes a whole checked volume with its chapters and leaves every other chapter alone', async () => {
    const { v1, v2, c1, c2, c3 } = await openBatch();
    await box(v1).click();
    await barItem('删除').click();
    await page.getByText('确定要批量删除章节吗？章节删除后，可通过章节回收站恢复，是否确认删除？').waitFor();
    await page.getByText('批量删除', { exact: true }).click();
    await expect.poll(() => statusOf('Volume', v1)).toBe(Trash);
    expect(await Promise.all([statusOf('Chapter', c1), statusOf('Chapter', c2), statusOf('Chapter', c3), statusOf('Volume', v2)])).toEqual([
      Trash,
      Trash,
      Normal,
      Normal,
    ]);
    await page.getByTestId(`batch-row-${v1}`).waitFor({ state: 'detached' });
  });
});

describe('the outline editor', () => {
  it('keeps the typed text and says so when the write fails, and saves it once the write succeeds', async () => {
    const outlineId = await inPage<string>(
      `const { bookId } = await saveBookWithFirstChapter('大纲书');
       const outlineId = await OutlineRepository.saveOutline({ parentId: bookId, name: '主线', content: '开端' });
       Router.openOutlineDetail({ bookId, outlineId });
       return outlineId;`,
    );
    const screen = page.getByTestId('screen-OutlineDetail');
    const name = screen.getByPlaceholder('请输入大纲名称');
    await expect.poll(() => name.inputValue()).toBe('主线');
    await name.fill('主线二');
    await page.evaluate(() => {
      const repository = (window as unknown as { data: { OutlineRepository: Record<string, unknown> } }).data.OutlineRepository;
      (window as unknown as { stored: unknown }).stored = repository.updateOutline;
      repository.updateOutline = () => Promise.reject(new Error('the disk is full'));
    });
    await page.getByRole('button', { name: '保存', exact: true }).click();
    await page.getByText('保存失败！').waitFor();
    expect(await name.inputValue()).toBe('主线二');
    expect(await screen.isVisible()).toBe(true);
    const storedName = `return (await OutlineRepository.findOutlineById(${json(outlineId)})).name;`;
    expect(await inPage<string>(storedName)).toBe('主线');

    await page.evaluate(() => {
      const w = window as unknown as { stored: unknown; data: { OutlineRepository: Record<string, unknown> } };
      w.data.OutlineRepository.updateOutline = w.stored;
    });
    await page.getByRole('button', { name: '保存', exact: true }).click();
    await expect.poll(() => inPage<string>(storedName)).toBe('主线二');
    await screen.waitFor({ state: 'detached' });
  });
});
