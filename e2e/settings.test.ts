// The settings area on the real application in Chromium, against the stand-in service: the menu and its rows, the theme that persists and repaints at once,
// feedback that reaches the service, the invitation code field, the laboratory and the compact
// profile screen.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startService } from '../devservice/server.mjs';
import { codeLogin } from '../devservice/testSupport';
import { appHarness } from './fixtures/app-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { framesDrawn, pastClickLock } from './support/index.ts';

const harness = harnessPageForTests(appHarness, 'harness', { reachesService: true });
let service: Awaited<ReturnType<typeof startService>>;
let page: Page;

beforeAll(async () => {
  service = await startService({ print: () => {} });
  await harness.useServices({ apiBaseUrl: service.url });
});
afterAll(() => service?.stop());

beforeEach(async () => {
  page = harness.page;
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.getByTestId('screen-BookShelf').waitFor();
});

function inPage<T = void>(code: string): Promise<T> {
  return page.evaluate(`(async () => { const { Router, Navigation } = window.harness; ${code} })()`) as Promise<T>;
}

/**
 * Logs in with a login the service knows, new for each test: one it does not know, or one an
 * earlier test logged out, is ended at the page's first request, and the page says so in a toast.
 */
async function logIn(): Promise<void> {
  const { token } = await codeLogin(service, 'settings@example.com');
  await page.evaluate((stored) => localStorage.setItem('ambit\\storage-token-key', stored), token!);
}
const toast = (text: string) => page.getByTestId('toast').getByText(text).waitFor();
/** The settings stack's routes, bottom first. */
const settingRoutes = () =>
  inPage<string[]>(`
    const main = Navigation.getRootState().routes[0].state;
    const sideBar = main.routes[0].state;
    const setting = sideBar.routes.find((route) => route.name === 'Setting');
    return setting.state.routes.map((route) => route.name);`);
const menu = () => page.getByTestId('setting-menu');
/** The colour painted behind a text: that of its nearest ancestor with a background. */
const backgroundBehind = (text: string) =>
  page.getByText(text, { exact: true }).first().evaluate((element) => {
    for (let node: Element | null = element; node; node = node.parentElement) {
      const colour = getComputedStyle(node).backgroundColor;
      if (colour !== 'rgba(0, 0, 0, 0)') return colour;
    }
    return '';
  });

describe('the settings menu on the desktop', () => {
  it('opens from the side menu beside its page in one layout, and leaves for the shelf', async () => {
    // The browser reports a layout that keeps resizing what size observers watch as a page error event.
    await page.evaluate(() => {
      const errors: string[] = [];
      Object.assign(window, { errorEvents: errors });
      window.addEventListener('error', (event) => errors.push(event.message));
    });
    const sideMenu = page.getByTestId('side-menu');
    await sideMenu.getByText('系统设置').click();
    await page.getByTestId('screen-About').getByText('v1.1.1 版本').waitFor();
    await menu().getByText('关于我们').waitFor();
    await framesDrawn(page);
    expect(await page.evaluate(() => (window as unknown as { errorEvents: string[] }).errorEvents)).toEqual([]);

    await sideMenu.getByText('我的书架').click();
    await page.getByTestId('screen-About').waitFor({ state: 'detached' });
    await page.getByTestId('screen-BookShelf').waitFor();
  });

  it('logged out, has no logout button, sends the protected rows to the login and answers "清除缓存"', async () => {
    await inPage('Router.openSetting()');
    await menu().getByText('关于我们').waitFor();
    expect(await menu().getByText('退出登录').count()).toBe(0);
    expect(await menu().getByText('权限设置').count()).toBe(0);

    const storage = await page.evaluate(() => JSON.stringify(localStorage));
    await menu().getByText('清除缓存').click();
    await toast('缓存清除成功！');
    expect(await page.evaluate(() => JSON.stringify(localStorage))).toBe(storage);

    await menu().getByText('账号与绑定').click();
    await page.getByTestId('screen-Login').waitFor();
  });

  it('replaces the page shown, ignores the selected row, and gives way to About when the login goes', async () => {
    await logIn();
    await inPage('Router.openAbout()');
    await page.getByTestId('screen-About').getByText('v1.1.1 版本').waitFor();
    await menu().getByText('实验室').click();
    await page.getByTestId('screen-Laboratory').waitFor();
    await menu().getByText('实验室').click();
    // One page at a time: the pressed row's page replaced the one shown.
    expect(await settingRoutes()).toEqual(['Laboratory']);

    await menu().getByText('退出登录').click();
    await page.getByTestId('dialog-Alert').getByText('确定', { exact: true }).click();
    await page.getByTestId('screen-About').getByText('知识产权声明').waitFor();
    expect((await settingRoutes()).at(-1)).toBe('About');
    await menu().getByText('退出登录').waitFor({ state: 'detached' });
  });
});

describe('the theme', () => {
  it('repaints at once and is still chosen after a reload', async () => {
    await inPage('Router.openTheme()');
    await page.getByTestId('screen-Theme').getByText('主题模式').waitFor();
    // A dropdown ignores presses for a moment after it appears.
    await pastClickLock(page);
    await page.getByTestId('screen-Theme').getByText('自动').click();
    await page.getByText('深色', { exact: true }).click();
    await expect.poll(() => backgroundBehind('主题模式')).toBe('rgb(22, 22, 34)');

    await page.reload();
    await page.waitForFunction(() => 'harness' in window);
    await inPage('Router.openTheme()');
    await page.getByTestId('screen-Theme').getByText('深色').waitFor();
    expect(await backgroundBehind('主题模式')).toBe('rgb(22, 22, 34)');
    // Later tests of this browser start from the automatic scheme again.
    await page.evaluate(() => localStorage.removeItem('themes\\preferred_app_color_scheme_key'));
  });

  it('follows the browser\'s colour scheme live in "自动"', async () => {
    await inPage('Router.openTheme()');
    await page.emulateMedia({ colorScheme: 'dark' });
    await expect.poll(() => backgroundBehind('主题模式')).toBe('rgb(22, 22, 34)');
    await page.emulateMedia({ colorScheme: 'light' });
    await expect.poll(() => backgroundBehind('主题模式')).toBe('rgb(255, 255, 255)');
  });
});

describe('feedback', () => {
  it('cannot be sent blank, and reaches the service with the device facts', async () => {
    await inPage('Router.openFeedback()');
    const field = page.getByPlaceholder('请输入您需要反馈的问题或者建议~');
    await field.fill('   ');
    expect(await page.getByRole('button', { name: '提交反馈' }).isDisabled()).toBe(true);
    await field.fill('导出 zip 时希望能选择卷');
    await page.getByRole('button', { name: '提交反馈' }).click();
    await toast('感谢您的反馈！');
    await page.getByTestId('screen-Feedback').waitFor({ state: 'detached' });
    expect(service.feedback.at(-1)).toEqual(
      expect.objectContaining({ type: 'bug', content: '导出 zip 时希望能选择卷', platform: 'web', version: expect.any(String) }),
    );
  });

  it('accepts at most 300 characters', async () => {
    await inPage('Router.openFeedback()');
    const field = page.getByPlaceholder('请输入您需要反馈的问题或者建议~');
    await field.fill('字'.repeat(310));
    expect((await field.inputValue()).length).toBe(300);
  });
});

describe('the invitation', () => {
  it('keeps only digits of an entered code and allows confirming six of them', async () => {
    await logIn();
    await inPage('Router.openInviteFriends()');
    const screen = page.getByTestId('screen-InviteFriends');
    await screen.getByText('切换•填写邀请码').click();
    const field = screen.getByPlaceholder('请填写邀请码');
    await field.pressSequentially('1a2b3c4d5');
    expect(await field.inputValue()).toBe('12345');
    expect(await screen.getByRole('button', { name: '确认' }).isDisabled()).toBe(true);
    await field.pressSequentially('6');
    expect(await screen.getByRole('button', { name: '确认' }).isDisabled()).toBe(false);
    await screen.getByText('兑换奖励').click();
    await toast('敬请期待！');
  });
});

describe('the laboratory', () => {
  it('"数据找回" waits, then says nothing could be found', async () => {
    await logIn();
    await inPage('Router.openSetting("Laboratory")');
    await page.getByTestId('screen-Laboratory').getByText('数据找回').click();
    await toast('数据找回中，请等待...');
    await toast('没有可以找回的数据！');
  });
});

describe('the compact profile screen', () => {
  it('shows the last 31 days with today at the right end, and its settings list', async () => {
    await page.setViewportSize({ width: 420, height: 820 });
    await page.getByTestId('tab-Profile').click();
    const screen = page.getByTestId('screen-Profile');
    await screen.getByText('体验桌面端').waitFor();
    const days = screen.getByTestId('recent-day');
    expect(await days.count()).toBe(31);
    const today = await days.last().textContent();
    expect(today).toBe(`${'日一二三四五六'[new Date().getDay()]}${new Date().getDate()}0`);
    const [strip, last] = await Promise.all([screen.getByTestId('recent-days').boundingBox(), days.last().boundingBox()]);
    expect(last!.x + last!.width).toBeLessThanOrEqual(strip!.x + strip!.width);
    expect(last!.x).toBeGreaterThan(strip!.x + strip!.width - 120);
    expect(await screen.getByText('系统主题').count()).toBe(1);
    expect(await screen.getByText('权限设置').count()).toBe(0);
  });
});
