// The setup screens, the chapter preview and the editor setting sheet in Chromium, on the real
// route tree and the real database: a drag in the setup sort writes every new position in one
// write; a setup save that fails keeps the screen and every edit; the preview turns pages in the
// book's order and keeps its own font size and paper colour across a reload; and every control of
// the setting sheet changes the open editor at once and stays changed after a reload.
import type { Locator, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { editorSheetsHarness } from './fixtures/editor-sheets-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { draggedCopyShown, framesDrawn, holdUntil } from './support/waits.ts';

const harness = harnessPageForTests(editorSheetsHarness, 'data', { reachesService: true, readyScreen: 'screen-BookShelf' });
/** Runs code in the page with `Router`, `Navigation` and the data helpers of the harness in scope. */
const inPage = harness.run;
let page: Page;
beforeEach(() => {
  page = harness.page;
});

// A picker's strip eases into place for most of a second before it reports the item.
const settled = { timeout: 30_000 };
const stored = (key: string) => page.evaluate((key) => localStorage.getItem(`ambit\\${key}`), key);
const style = (locator: Locator, property: string) =>
  locator.evaluate((element, property) => getComputedStyle(element).getPropertyValue(property), property);

async function centreOf(locator: Locator): Promise<[number, number]> {
  const box = (await locator.boundingBox())!;
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
}

/** Counts the database's write transactions and the records of each batch, from now on. */
const countWrites = () =>
  inPage(`
    const database = DBManager.database;
    window.writes = { transactions: 0, batches: [] };
    const write = database.write.bind(database);
    const batch = database.batch.bind(database);
    database.write = (...args) => { window.writes.transactions += 1; return write(...args); };
    database.batch = (...records) => { window.writes.batches.push(records.flat().length); return batch(...records); };`);

describe('the setup sort', () => {
  it('writes the positions 0, 1 and 2 of a reordered level in one write', async () => {
    const ids = await inPage<Record<string, string>>(`
      const { bookId } = await saveBookWithFirstChapter('设定书');
      const categoryId = await SetupRepository.saveSetup({ parentId: bookId, name: '人物' });
      const ids = { categoryId };
      for (const name of ['甲', '乙', '丙']) ids[name] = await SetupRepository.saveSetup({ parentId: categoryId, name });
      // Stored positions that all differ from the ones a drop gives.
      await SetupRepository.updateSetupSort({ [ids.甲]: 5, [ids.乙]: 6, [ids.丙]: 7 });
      Router.openSetupSort({ parentId: categoryId, title: '设定排序' });
      return ids;`);
    const row = (name: string) => page.getByTestId('screen-SetupSort').getByRole('button', { name, exact: true });
    await row('丙').waitFor();
    await countWrites();

    // A press held past 500 ms becomes a drag.
    await holdUntil(page, await centreOf(row('丙')), () => draggedCopyShown(page, '丙'));
    await page.mouse.move(...(await centreOf(row('甲'))), { steps: 15 });
    await framesDrawn(page);
    await page.mouse.up();

    const sorts = () =>
      inPage<number[]>(
        `return Promise.all(${JSON.stringify([ids.丙, ids.甲, ids.乙])}.map(async (id) => (await SetupRepository.findSetupById(id)).sort));`,
      );
    await expect.poll(sorts).toEqual([0, 1, 2]);
    expect(await page.evaluate(() => (window as unknown as { writes: unknown }).writes)).toEqual({ transactions: 1, batches: [3] });
  });
});

describe('the sort tip above the setup and attribute sorts', () => {
  const tip = (screen: string) => page.getByTestId(screen).getByText('长按后拖动进行排序');
  const forgetClosedTip = () => page.evaluate(() => localStorage.removeItem('ambit\\show_book_sort_tip_key_3'));

  it('shows above the categories, the setups and the attributes, and stays closed everywhere once closed', async () => {
    try {
      const { bookId, categoryId, setupId } = await inPage<Record<string, string>>(`
        const { bookId } = await saveBookWithFirstChapter('提示书');
        const categoryId = await SetupRepository.saveSetup({ parentId: bookId, name: '人物' });
        const setupId = await SetupRepository.saveSetup({ parentId: categoryId, name: '主角' });
        await SetupRepository.saveSetup({ parentId: setupId, name: '性格' });
        return { bookId, categoryId, setupId };`);

      await inPage(`Router.openSetupSort({ parentId: ${JSON.stringify(bookId)}, title: '设定分类排序' });`);
      await page.getByTestId('screen-SetupSort').getByText('人物', { exact: true }).waitFor();
      await tip('screen-SetupSort').waitFor();
      await inPage(`Router.openSetupAttributeSort({ parentId: ${JSON.stringify(setupId)} });`);
      await page.getByTestId('screen-AttributeSort').getByText('性格', { exact: true }).waitFor();
      await tip('screen-AttributeSort').waitFor();

      // Closed on one sort screen, the tip is gone from every one, after a reload too.
      await page.getByTestId('screen-AttributeSort').getByTestId('sort-tip-close').click();
      await tip('screen-AttributeSort').waitFor({ state: 'detached' });
      await page.reload();
      await page.waitForFunction(() => 'data' in window);
      await inPage(`Router.openSetupSort({ parentId: ${JSON.stringify(categoryId)}, title: '设定排序' });`);
      await page.getByTestId('screen-SetupSort').getByText('主角', { exact: true }).waitFor();
      expect(await tip('screen-SetupSort').count()).toBe(0);
    } finally {
      await forgetClosedTip();
    }
  });
});

describe('the setup detail', () => {
  it('keeps the screen and every edit when the save fails, and saves them on the next press', async () => {
    const { setupId, attributeId } = await inPage<{ setupId: string; attributeId: string }>(`
      const { bookId } = await saveBookWithFirstChapter('设定书');
      const categoryId = await SetupRepository.saveSetup({ parentId: bookId, name: '人物' });
      const setupId = await SetupRepository.saveSetup({ parentId: categoryId, name: '主角' });
      await SetupRepository.updateSetup({ id: setupId, brief: '少年' });
      const attributeId = await SetupRepository.saveSetup({ parentId: setupId, name: '性格' });
      Router.openSetupDetail({ id: setupId });
      return { setupId, attributeId };`);
    const screen = page.getByTestId('screen-SetupDetail');
    const name = screen.getByPlaceholder('请输入设定名称');
    const description = screen.locator('[placeholder="请输入设定描述~"]');
    const attribute = screen.locator('[placeholder="请输入设定属性描述~"]');
    const save = page.getByText('保存', { exact: true });
    await expect.poll(() => name.inputValue()).toBe('主角');
    await expect.poll(() => description.textContent()).toBe('少年');

    await name.fill('主人公');
    await description.click();
    await page.keyboard.press('End');
    await page.keyboard.type('剑客');
    await attribute.click();
    await page.keyboard.type('沉稳');

    await inPage(`window.failingWrite = DBManager.database.write; DBManager.database.write = () => Promise.reject(new Error('磁盘已满'));`);
    await save.click();
    await page.getByText('保存失败！').waitFor();
    expect(await page.getByText('保存成功！').count()).toBe(0);
    expect(await name.inputValue()).toBe('主人公');
    expect(await description.textContent()).toBe('少年剑客');
    expect(await attribute.textContent()).toBe('沉稳');

    await inPage(`DBManager.database.write = window.failingWrite;`);
    await save.click();
    await page.getByText('保存成功！').waitFor();
    await screen.waitFor({ state: 'detached' });
    const records = await inPage<{ name: string; brief: string }[]>(
      `return Promise.all(${JSON.stringify([setupId, attributeId])}.map(async (id) => { const { name, brief } = await SetupRepository.findSetupById(id); return { name, brief }; }));`,
    );
    expect(records).toEqual([
      { name: '主人公', brief: '少年剑客' },
      { name: '性格', brief: '沉稳' },
    ]);
  });
});

describe('the chapter preview', () => {
  /** 第一卷 with 第一章 (with a text) and 第二章, 第二卷 with 第三章; the preview opened on 第一章. */
  async function previewTwoVolumeBook(): Promise<string> {
    const first = await inPage<string>(`
      const { bookId, volumeId, chapterId } = await saveBookWithFirstChapter('预览书');
      await saveChapterContent({ id: chapterId, content: '天色将晚。' });
      await ChapterRepository.saveChapter({ parentId: volumeId, name: '第二章' });
      const later = await VolumeRepository.saveVolume({ parentId: bookId, name: '第二卷' });
      await ChapterRepository.saveChapter({ parentId: later, name: '第三章' });
      Router.openChapterPreview({ chapterId });
      return chapterId;`);
    await preview().getByText('天色将晚。').waitFor();
    return first;
  }

  const preview = () => page.getByTestId('screen-ChapterPreview');
  const shows = (name: string, volume: string) =>
    Promise.all([preview().getByText(name, { exact: true }).first().waitFor(), expect.poll(() => preview().getByTestId('preview-volume').textContent()).toBe(volume)]);

  /** Clicks the page at a fraction of its width, halfway down. */
  async function clickAt(fraction: number) {
    const box = (await preview().boundingBox())!;
    await page.mouse.click(box.x + box.width * fraction, box.y + box.height / 2);
  }

  it('turns to the previous and next chapter in the book order across volumes, with a warning at either end', async () => {
    await previewTwoVolumeBook();
    await shows('第一章', '第一卷');
    await clickAt(0.02);
    await page.getByText('没有上一章节了').waitFor();
    await shows('第一章', '第一卷');

    await clickAt(0.98);
    await shows('第二章', '第一卷');
    await clickAt(0.98);
    await shows('第三章', '第二卷');
    await clickAt(0.98);
    await page.getByText('已经是最后一章节了').waitFor();
    await clickAt(0.02);
    await shows('第二章', '第一卷');
  });

  it('opens its menu from the middle, and a click between its header and footer hides it again', async () => {
    await previewTwoVolumeBook();
    await clickAt(0.5);
    await page.getByTestId('preview-menu').waitFor();
    await page.getByTestId('preview-menu-middle').click({ position: { x: 5, y: 100 } });
    await page.getByTestId('preview-menu').waitFor({ state: 'detached' });
    await shows('第一章', '第一卷');
  });

  it('keeps its font size and paper colour across a reload, and drops the page indicator on a change', async () => {
    await previewTwoVolumeBook();
    const text = preview().getByTestId('preview-text');
    const title = preview().getByText('第一章', { exact: true });
    await preview().getByTestId('preview-page-indicator').waitFor();
    expect(await style(preview(), 'background-color')).toBe('rgb(224, 235, 224)');

    await clickAt(0.5);
    await page.getByText('设置', { exact: true }).click();
    const sheet = page.getByTestId('screen-BookPreviewSetting');
    await sheet.getByTestId('preview-colour-#F7E1D7').click();
    await expect.poll(() => style(preview(), 'background-color')).toBe('rgb(247, 225, 215)');
    // The picker shows two sizes either side of the chosen one: 16 → 18 → 20.
    await sheet.getByText('18', { exact: true }).click();
    await expect.poll(() => stored('book_preview_fontSize_key'), settled).toBe('18');
    await sheet.getByText('20', { exact: true }).click();
    await expect.poll(() => style(text, 'font-size'), settled).toBe('20px');
    expect(await style(title, 'font-size')).toBe('29px');
    expect(await preview().getByTestId('preview-page-indicator').count()).toBe(0);

    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    await previewTwoVolumeBook();
    expect(await style(preview(), 'background-color')).toBe('rgb(247, 225, 215)');
    expect(await style(text, 'font-size')).toBe('20px');
    expect(await style(title, 'font-size')).toBe('29px');
  });
});

describe('the editor setting sheet', () => {
  const editable = () => page.locator('[data-slate-editor]');
  /** The chapter title above the text. */
  const title = () => editable().locator('xpath=../preceding-sibling::div[1]/span');
  const sheet = () => page.getByTestId('screen-EditorSetting');
  const row = (label: string) => sheet().getByTestId(`setting-${label}`);
  const toggle = (label: string) => sheet().getByText(label, { exact: true }).locator('xpath=..').getByRole('switch');
  const tab = (title: string) => sheet().getByRole('tab', { name: title });

  async function openSheet() {
    await page.evaluate(() => (window as unknown as { harness: { Router: { openEditorSetting(): void } } }).harness.Router.openEditorSetting());
    await sheet().waitFor();
  }

  it('changes every setting of the open editor at once, and the editor keeps them after a reload', async () => {
    await inPage(`
      const { bookId, chapterId } = await saveBookWithFirstChapter('设置书');
      Router.openEditor({ bookId, chapterId });`);
    await page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
    const panel = page.getByTestId('typing-stats-panel');
    await panel.getByText('码字：', { exact: false }).waitFor();
    await openSheet();

    // 常规
    await toggle('悬浮字数显示').click();
    await expect.poll(() => panel.getByText(/^\d+字$/).count()).toBe(0);
    await row('行间距选择').getByText('3', { exact: true }).click();
    await expect.poll(() => style(editable(), 'line-height'), settled).toBe('48px');
    await row('字距选择').getByText('2', { exact: true }).click();
    await expect.poll(() => style(editable(), 'letter-spacing'), settled).toBe('2px');
    for (const label of ['换行自动缩进', '段首缩进', '去除多余空格']) await toggle(label).click();
    await row('段落间隔行数').getByText('0', { exact: true }).click();
    await expect.poll(() => stored('editor_format_paragraphs_lines_key'), settled).toBe('0');
    expect(
      await Promise.all(
        ['editor_insert_break_auto_indent_enabled_key', 'editor_format_indent_enabled_key', 'editor_format_merge_spaces_enabled_key'].map(stored),
      ),
    ).toEqual(['false', 'false', 'false']);

    // 字体
    await tab('字体').click();
    await toggle('字体加粗').click();
    await expect.poll(() => style(editable(), 'font-weight')).toBe('700');
    const slider = row('字体大小选择');
    const [, thumbY] = await centreOf(slider.getByTestId('slider-thumb-value'));
    const sliderBox = (await slider.boundingBox())!;
    await page.mouse.click(sliderBox.x + sliderBox.width - 3, thumbY);
    await expect.poll(() => slider.getByTestId('slider-thumb-value').textContent()).toBe('20');
    await expect.poll(() => style(editable(), 'font-size')).toBe('20px');
    expect(await style(title(), 'font-size')).toBe('29px');
    await sheet().getByTestId('colour-#F87171').click();
    await expect.poll(() => style(editable(), 'color')).toBe('rgb(248, 113, 113)');
    expect(await sheet().getByTestId('colour-#F87171').getAttribute('aria-selected')).toBe('true');

    // 背景
    await tab('背景').click();
    await sheet().getByTestId('colour-#F1F5FB').click();
    await expect.poll(() => stored('editor_backgroundColor_key')).toBe('#F1F5FB');

    // 其他
    await tab('其他').click();
    await toggle('实时码字信息显示').click();
    await expect.poll(() => panel.getByText('码字：', { exact: false }).count()).toBe(0);

    await page.getByTestId('editor-setting-close').click();
    await sheet().waitFor({ state: 'detached' });

    const shown = async () => ({
      fontSize: await style(editable(), 'font-size'),
      titleSize: await style(title(), 'font-size'),
      lineHeight: await style(editable(), 'line-height'),
      letterSpacing: await style(editable(), 'letter-spacing'),
      fontWeight: await style(editable(), 'font-weight'),
      color: await style(editable(), 'color'),
      background: await style(editable().locator('xpath=../..'), 'background-color'),
    });
    const before = await shown();
    expect(before).toEqual({
      fontSize: '20px',
      titleSize: '29px',
      lineHeight: '60px',
      letterSpacing: '2px',
      fontWeight: '700',
      color: 'rgb(248, 113, 113)',
      background: 'rgb(241, 245, 251)',
    });

    const params = await inPage<object>(`return Navigation.findRouteParams('Editor');`);
    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    await inPage(`Router.openEditor(${JSON.stringify(params)});`);
    await page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
    expect(await shown()).toEqual(before);
    expect(await panel.textContent()).toBe('');
  });

  it('removes the stored font colour when the first swatch is chosen again', async () => {
    await page.evaluate(() => localStorage.setItem('ambit\\editor_fontColor_key', '#F87171'));
    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    await openSheet();
    await tab('字体').click();
    expect(await sheet().getByTestId('colour-theme').getAttribute('aria-selected')).toBe('false');
    await sheet().getByTestId('colour-theme').click();
    await expect.poll(() => stored('editor_fontColor_key')).toBe(null);
    await expect.poll(() => sheet().getByTestId('colour-theme').getAttribute('aria-selected')).toBe('true');
  });
});
