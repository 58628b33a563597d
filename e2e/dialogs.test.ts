// Dialogs and sheets on the application's real route tree in Chromium: each opens through the
// Router, closes (or not) on a press outside it, sizes itself, lays out its actions, and acts
// once under a held key.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { dialogsHarness } from './fixtures/dialogs-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { atRest, framesDrawn, patience } from './support/waits.ts';

const harness = harnessPageForTests(dialogsHarness, 'harness', { reachesService: true, readyScreen: 'screen-BookShelf' });
/** Runs code in the page with `Router`, `Navigation` and the data helpers of the harness in scope. */
const inPage = harness.run;
let page: Page;
beforeEach(() => {
  page = harness.page;
});

/** The names of the root stack's routes, bottom first. */
const rootRoutes = () => inPage<string[]>(`return Navigation.getRootState().routes.map((route) => route.name);`);

/** Waits until the screen of that name is drawn: a dialog opened over it goes on top of it. */
const shown = (screen: string) => page.getByTestId(`screen-${screen}`).waitFor(patience);

/** Waits until the open sheet has slid in. */
const sheetAtRest = () => atRest(page, '[data-testid="sheet-area"]');

/** Clicks at the window's top-left once that point lies on the backdrop with this test id. */
async function pressOutside(backdrop: string): Promise<void> {
  await page.waitForFunction((id) => !!document.elementFromPoint(20, 20)?.closest(`[data-testid="${id}"]`), backdrop, patience);
  await page.mouse.click(20, 20);
}

const logIn = () => inPage(`localStorage.setItem('ambit\\\\storage-token-key', 'token');`);

describe('opening through the Router', () => {
  it.each([
    ['Alert', `Router.openAlert({ title: '删除书籍', content: '确定删除吗？' })`, '确定删除吗？'],
    ['MoreAction', `Router.openMoreAction({ items: [[{ icon: 'trash', text: '删除书籍' }]] })`, '删除书籍'],
    ['InputName', `Router.openInputName({ title: '新建书籍', buttonText: '创建' })`, '新建书籍'],
    ['InputContent', `Router.openInputContent({ placeholder: '请输入简介' })`, '完成'],
    ['ChooseList', `Router.openChooseList({ title: '性别', data: ['男', '女'] })`, '性别'],
    ['WheelPicker', `Router.openWheelPicker({ title: '字号', index: 0, options: ['小', '中', '大'] })`, '字号'],
  ])('%s shows its card and closes by going back', async (route, open, text) => {
    await logIn();
    await inPage(open);
    await page.getByText(text, { exact: true }).waitFor();
    expect(await rootRoutes()).toEqual(['Main', route]);
    await inPage(`Router.goBack();`);
    await page.getByText(text, { exact: true }).waitFor({ state: 'detached' });
  });
});

describe('presses outside', () => {
  it('leave a confirmation open', async () => {
    await inPage(`Router.openAlert({ content: '确定删除吗？' })`);
    await page.getByTestId('dialog-Alert').waitFor(patience);
    await page.mouse.click(20, 20);
    // A press that closes a dialog pops its route as it is handled: it would show by now.
    await framesDrawn(page);
    expect(await rootRoutes()).toEqual(['Main', 'Alert']);
  });
});

describe('every sheet', () => {
  it.each([
    ['ChooseList', `Router.openChooseList({ title: '性别', data: ['男', '女'] })`],
    ['MoreAction', `Router.openMoreAction({ items: [[{ icon: 'trash', text: '删除书籍' }]] })`],
    ['WheelPicker', `Router.openWheelPicker({ title: '字号', index: 0, options: ['小', '中', '大'] })`],
    ['InputName', `Router.openInputName({ title: '新建书籍', buttonText: '创建' })`],
    ['InputContent', `Router.openInputContent({ placeholder: '请输入简介' })`],
    ['EditorSetting', `Router.openEditorSetting()`],
    ['BookPreviewSetting', `Router.openBookPreviewSetting()`],
    ['BackupExplain', `Router.openBackupExplain({ type: 0 })`],
    ['Feedback', `Router.openFeedback()`],
    ['Permissions', `Router.openPermissions()`],
  ])('%s closes on a press outside it', async (route, open) => {
    await logIn();
    await inPage(open);
    await expect.poll(async () => (await rootRoutes()).at(-1)).toBe(route);
    await pressOutside('sheet-backdrop');
    await expect.poll(async () => (await rootRoutes()).includes(route), { timeout: 15_000 }).toBe(false);
  });

  it('showing a web page closes on a press outside it', async () => {
    await inPage(`window.harness.SheetController.showWebView('about:blank?page=agreement');`);
    await page.locator('iframe').waitFor();
    await pressOutside('web-sheet-backdrop');
    await page.locator('iframe').waitFor({ state: 'detached', timeout: 15_000 });
  });
});

describe('confirmation', () => {
  it('under a double click runs its intercept once, then calls back once and closes only itself', async () => {
    await inPage(`Router.openBookSort();`);
    await shown('BookSort');
    await inPage(`
      window.calls = [];
      Router.openAlert({
        content: '确定删除吗？',
        interceptSubmit: () => { window.calls.push('intercept'); return new Promise((resolve) => setTimeout(() => resolve(false), 300)); },
        submit: () => window.calls.push('submit'),
      });`);
    await page.getByTestId('dialog-Alert').waitFor(patience);
    await page.getByText('确定', { exact: true }).dblclick();
    // The dialog pops itself before it calls back; a second pop would have come with the second click.
    await expect.poll(() => page.evaluate(() => (window as unknown as { calls: string[] }).calls), patience).toEqual(['intercept', 'submit']);
    expect(await rootRoutes()).toEqual(['Main', 'Operate']);
  });
});

describe('sheet height', () => {
  /** The sheet area's height on a window 800 high. */
  async function sheetHeight(withPreview: boolean): Promise<number> {
    const preview = withPreview ? `, preview: () => null` : '';
    await inPage(`Router.openMoreAction({ items: [[{ icon: 'photo', text: '保存本地' }]]${preview} })`);
    await page.getByTestId('sheet-area').waitFor(patience);
    const box = await page.getByTestId('sheet-area').boundingBox();
    return box!.height;
  }

  it.each([
    ['with a preview is 95% of the window', true, 760],
    ['without a preview is capped at 520', false, 520],
  ])('%s', async (_case, withPreview, height) => {
    expect(await sheetHeight(withPreview)).toBeCloseTo(height, 0);
  });
});

describe('action layout', () => {
  const item = (text: string) => `{ icon: 'trash', text: '${text}' }`;
  /** The top-left corners of the labelled cells. */
  const corners = (texts: string[]) =>
    Promise.all(texts.map(async (text) => (await page.getByText(text, { exact: true }).boundingBox())!)).then((boxes) =>
      boxes.map(({ x, y }) => ({ x: Math.round(x), y: Math.round(y) })),
    );

  it('lays one row of five out as four columns over two lines', async () => {
    const texts = ['一', '二', '三', '四', '五'];
    await inPage(`Router.openMoreAction({ items: [[${texts.map(item).join(',')}]] })`);
    await sheetAtRest();
    const [first, second, third, fourth, fifth] = await corners(texts);
    expect([second.y, third.y, fourth.y]).toEqual([first.y, first.y, first.y]);
    expect(first.x < second.x && second.x < third.x && third.x < fourth.x).toBe(true);
    expect(fifth.x).toBe(first.x);
    expect(fifth.y).toBeGreaterThan(first.y);
  });

  it('lets each of two rows scroll sideways on its own', async () => {
    const rows = [['甲', '乙', '丙', '丁', '戊', '己', '庚'], ['子', '丑', '寅', '卯', '辰', '巳', '午']];
    await inPage(`Router.openMoreAction({ items: [${rows.map((row) => `[${row.map(item).join(',')}]`).join(',')}] })`);
    await sheetAtRest();
    const before = await corners([rows[0][0], rows[1][0]]);
    await page.getByText('甲', { exact: true }).hover();
    await page.mouse.wheel(200, 0);
    // Both rows would move with the same wheel turn: the second stands still once the first has moved.
    await expect.poll(async () => (await corners([rows[0][0]]))[0].x, patience).toBeLessThan(before[0].x);
    expect((await corners([rows[1][0]]))[0]).toEqual(before[1]);
  });
});

describe('name sheet', () => {
  /** Opens the name sheet over an Operate screen, which a second pop would close. */
  async function openNameSheet() {
    await logIn();
    await inPage(`Router.openBookSort();`);
    await shown('BookSort');
    await inPage(`window.names = []; Router.openInputName({ title: '新建书籍', buttonText: '创建', onSuccess: (name) => window.names.push(name) });`);
    await page.locator('input:focus').waitFor(patience);
  }
  const names = () => page.evaluate(() => (window as unknown as { names: string[] }).names);

  it('is focused once open and takes at most 20 characters', async () => {
    await openNameSheet();
    await page.keyboard.type('一二三四五六七八九十一二三四五六七八九十多出');
    expect(await page.getByTestId('input-counter').textContent()).toBe('20/20');
  });

  it.each([
    [
      'Enter held down',
      async () => {
        for (let repeat = 0; repeat < 5; repeat += 1) await page.keyboard.down('Enter');
        await page.keyboard.up('Enter');
      },
    ],
    ['a double click on its button', () => page.getByText('创建', { exact: true }).dblclick()],
  ])('hands the text over once under %s and closes only itself', async (_case, submit) => {
    await openNameSheet();
    await page.keyboard.type('第一卷');
    await submit();
    // The sheet pops itself at once and hands the text over once it has gone; a second pop would
    // have come with the second press.
    await expect.poll(names, patience).toEqual(['第一卷']);
    expect(await rootRoutes()).toEqual(['Main', 'Operate']);
  });
});

describe('wheel sheet', () => {
  const done = () => page.getByRole('button', { name: '完成', exact: true });
  const doneDisabled = async () => (await done().getAttribute('aria-disabled')) === 'true';
  /** The option the wheel stands on, or null while it turns. */
  const wheelAt = () =>
    page.locator('[data-rwp-highlight-list]').evaluate((list: HTMLElement) => {
      const row = -parseFloat(list.style.transform.replace('translateY(', '')) / (list.firstElementChild as HTMLElement).offsetHeight;
      return Number.isInteger(row) ? row : null;
    });
  /** Turns the wheel one row with one notch of the mouse wheel and waits until it stands on the option. */
  async function turn(rows: 1 | -1, to: number) {
    const box = (await page.locator('[data-rwp]').boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, 100 * rows);
    await expect.poll(wheelAt, patience).toBe(to);
  }

  it('keeps "完成" disabled on the starting option and hands a new one over once, after closing', async () => {
    await inPage(`Router.openBookSort();`);
    await shown('BookSort');
    await inPage(`
      window.picked = [];
      Router.openWheelPicker({ title: '字号', index: 1, options: ['小', '中', '大'], onIndexChanged: (index) => window.picked.push([index, Navigation.getCurrentRoute().name]) });`);
    await sheetAtRest();
    expect(await wheelAt()).toBe(1);
    expect(await doneDisabled()).toBe(true);
    // The wheel reports the option it stops on once it stands still.
    await turn(1, 2);
    await expect.poll(doneDisabled, patience).toBe(false);
    await turn(-1, 1);
    await expect.poll(doneDisabled, patience).toBe(true);
    await turn(1, 2);
    await expect.poll(doneDisabled, patience).toBe(false);
    await done().dblclick();
    // The sheet pops itself at once and hands the option over once it has gone; a second pop would
    // have come with the second click.
    await expect.poll(() => page.evaluate(() => (window as unknown as { picked: unknown[] }).picked), patience).toEqual([[2, 'BookSort']]);
    expect(await rootRoutes()).toEqual(['Main', 'Operate']);
  });
});
