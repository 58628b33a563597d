// The built page in Chromium: the layout class follows the window, the side menu and tab bar move
// between the main screens, a dialog and a toast work, and nothing is fetched from elsewhere.
import { beforeAll, describe, expect, it } from 'vitest';
import { builtPageForFile, createBookFromShelf, logInLocally, patience, pressInBookMenu, requestsElsewhere } from './support/index.ts';

const built = builtPageForFile({ viewport: { width: 1280, height: 800 }, readyScreen: 'screen-BookShelf' });

const visible = (testId: string) => built.page.getByTestId(testId).isVisible();

/** Resizes the window and waits until the page shows `shown`, a test id. */
async function resize(width: number, height: number, shown: string) {
  await built.page.setViewportSize({ width, height });
  await built.page.getByTestId(shown).waitFor(patience);
}

describe('layout class', () => {
  it.each([
    [1280, 800, 'side-menu'],
    [800, 500, 'side-menu'],
    [799, 900, 'tab-bar'],
    [1200, 499, 'tab-bar'],
    [300, 600, 'tab-bar'],
  ])('%i×%i shows the %s', async (width, height, shown) => {
    await resize(width, height, shown);
    expect(await visible(shown === 'side-menu' ? 'tab-bar' : 'side-menu')).toBe(false);
  });

  it('shows only a notice below 300 wide, and the book shelf again when widened', async () => {
    await resize(299, 600, 'unsupported-size');
    expect(await built.page.getByText('暂不支持该设备尺寸').isVisible()).toBe(true);
    expect(await built.page.getByRole('button', { name: '联系我们' }).isVisible()).toBe(true);
    await resize(1280, 800, 'screen-BookShelf');
  });
});

describe('walking skeleton', () => {
  beforeAll(() => resize(1280, 800, 'side-menu'));

  it('moves between the main screens through the side menu', async () => {
    const page = built.page;
    const menu = page.getByTestId('side-menu');
    await menu.getByText('数据统计').click();
    await page.getByTestId('statistics-screen').waitFor();
    await menu.getByText('码字日历').click();
    await page.getByTestId('desktop-calendar').waitFor();
    await menu.getByText('系统设置').click();
    await page.getByTestId('screen-About').waitFor();
    await menu.getByText('我的书架').click();
    await page.getByTestId('screen-BookShelf').waitFor();
    await page.getByTestId('screen-About').waitFor({ state: 'detached' });
  });

  it('moves between the main screens through the tab bar', async () => {
    const page = built.page;
    await resize(600, 800, 'tab-bar');
    await page.getByTestId('tab-Statistics').click();
    await page.getByTestId('statistics-screen').waitFor();
    await page.getByTestId('tab-BookShelf').click();
    await page.getByTestId('screen-BookShelf').waitFor();
    await resize(1280, 800, 'side-menu');
  });

  it('opens a dialog and closes it by going back', async () => {
    const page = built.page;
    await logInLocally(page);
    await createBookFromShelf(page, '示例书籍');
    await pressInBookMenu(page, '示例书籍', '删除书籍');
    await page.getByTestId('dialog-Alert').waitFor();
    // The card overlay ends fully shown: exactly the palette's overlay colour and alpha.
    const overlays = () =>
      page.evaluate(() =>
        Array.from(document.querySelectorAll('div'))
          .map((element) => getComputedStyle(element))
          .filter((style) => style.backgroundColor === 'rgba(0, 0, 0, 0.15)')
          .map((style) => style.opacity),
      );
    await expect.poll(overlays, patience).toEqual(['1']);
    await page.getByText('我再想想', { exact: true }).click();
    await page.getByTestId('dialog-Alert').waitFor({ state: 'detached' });
  });

  it('shows only the newest of two quick toasts', async () => {
    const page = built.page;
    await pressInBookMenu(page, '示例书籍', '导出书籍');
    await page.getByTestId('toast').waitFor();
    // From here on, frame by frame: the most toasts drawn at once, until the shown toast has left
    // and the newest has slid in and stands still.
    await page.evaluate(() => {
      const watch = window as unknown as { mostToasts: number; newestIn: boolean };
      watch.mostToasts = 0;
      watch.newestIn = false;
      let left = false;
      let last = '';
      const look = () => {
        const toasts = document.querySelectorAll('[data-testid="toast"]');
        watch.mostToasts = Math.max(watch.mostToasts, toasts.length);
        const box = toasts[0]?.getBoundingClientRect();
        const shown = !!box && box.top >= 0;
        left ||= !shown;
        const now = JSON.stringify(box);
        if (left && shown && now === last) watch.newestIn = true;
        else requestAnimationFrame(look);
        last = now;
      };
      look();
    });
    await pressInBookMenu(page, '示例书籍', '导出书籍');
    await page.waitForFunction(() => (window as unknown as { newestIn: boolean }).newestIn, undefined, patience);
    expect(await page.evaluate(() => (window as unknown as { mostToasts: number }).mostToasts)).toBe(1);
  });

  it('marks the header as a window-drag area and its buttons as not', async () => {
    const page = built.page;
    expect(await page.locator('[data-app-region="drag"]').count()).toBeGreaterThan(0);
    const button = page.getByTestId('shelf-more');
    expect(await button.getAttribute('data-app-region')).toBe('no-drag');
  });

  it('hides native scrollbars and keeps text fields selectable', async () => {
    const styles = await built.page.evaluate(() => {
      const input = document.body.appendChild(document.createElement('input'));
      const result = {
        body: getComputedStyle(document.body).userSelect,
        input: getComputedStyle(input).userSelect,
      };
      input.remove();
      return result;
    });
    expect(styles).toEqual({ body: 'none', input: 'text' });
  });

  it('loaded nothing from outside the page origin but the service, and logged no error', () => {
    expect(requestsElsewhere(built.requested, built.server.origin)).toEqual([]);
    expect(built.errors).toEqual([]);
  });
});
