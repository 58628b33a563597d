// Every route of the route tree opens through the Router on the real application and shows its
// screen or the placeholder that stands for it; at start the shelf shows beside the side menu.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { appHarness } from './fixtures/app-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';

const harness = harnessPageForTests(appHarness, 'harness', { reachesService: true });
let page: Page;

beforeEach(async () => {
  page = harness.page;
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.getByTestId('screen-BookShelf').waitFor();
});

function inPage<T>(code: string): Promise<T> {
  return page.evaluate(`(async () => { const { Router, Navigation } = window.harness; ${code} })()`) as Promise<T>;
}

/** The focused route's path from the root, e.g. "Operate/BookInfo". */
const focusedPath = () =>
  inPage<string>(`
    const path = [];
    for (let state = Navigation.ref.getRootState(); state; state = state.routes[state.index].state)
      path.push(state.routes[state.index].name);
    return path.join('/');`);

const logIn = () => page.evaluate(() => localStorage.setItem('ambit\\storage-token-key', 'token'));

type Row = [call: string, path: string, testId: string, text: string];

/** Rows of screens that show as "screen-" + route name, under `stack` ("" for the root). */
const screensUnder = (stack: string, rows: readonly (readonly [call: string, name: string, text: string])[]): Row[] =>
  rows.map(([call, name, text]) => [`Router.${call}`, stack ? `${stack}/${name}` : name, `screen-${name}`, text]);

// [Router call, focused route path, test id shown, text shown]
const routes: Row[] = [
  ['Router.replaceScreen("Statistics")', 'Main/SideBar/TabBar/Statistics', 'screen-Statistics', '数据统计（Statistics）'],
  ['Router.replaceScreen("Profile")', 'Main/SideBar/TabBar/Profile', 'screen-Profile', '码字日历（Profile）'],
  ['Router.openSetting()', 'Main/SideBar/Setting/Root', 'screen-Root', '系统设置（Root）'],
  ['Router.openSetting("Account")', 'Main/SideBar/Setting/Account', 'screen-Account', '账号与绑定'],
  ['Router.openInviteFriends()', 'Main/SideBar/Setting/InviteFriends', 'screen-InviteFriends', '邀请好友'],
  ['Router.openTheme()', 'Main/SideBar/Setting/Theme', 'screen-Theme', '系统主题'],
  ['Router.openAbout()', 'Main/SideBar/Setting/About', 'screen-About', '关于我们'],
  ['Router.openSetting("LoginDevice")', 'Main/SideBar/Setting/LoginDevice', 'screen-LoginDevice', '登录设备管理'],
  ['Router.openSetting("Laboratory")', 'Main/SideBar/Setting/Laboratory', 'screen-Laboratory', '实验室'],
  ['Router.openCalendar()', 'Main/SideBar/Calendar/Root', 'screen-Root', '码字日历（Root）'],
  ['Router.openRegister()', 'Auth/Register', 'screen-Register', '验证码登录'],
  ['Router.openQQLogin({ type: "login" })', 'Auth/QQLogin', 'screen-QQLogin', 'QQ 登录'],
  ['Router.openWXLogin({ type: "login" })', 'Auth/WXLogin', 'screen-WXLogin', '微信登录'],
  ['Router.openChapter({ bookId: "b" })', 'Book/Chapter', 'screen-Chapter', '砚舟，创作你的世界~'],
  ['Router.openEditor({ bookId: "b", chapterId: "c" })', 'Book/Editor', 'screen-Editor', ''],
  // The floating chapter list exists only on narrow windows (the side bar takes its place here):
  // the side lists' own browser test opens it.
  ...screensUnder('Operate', [
    ['openBookInfo({ bookId: "b" })', 'BookInfo', '书籍信息'],
    ['openBookSort()', 'BookSort', '书籍排序'],
    ['openBookTrash()', 'BookTrash', '书籍回收站'],
    ['openCalendarSetting()', 'CalendarSetting', '日历设置'],
    ['openAccountInfo()', 'AccountInfo', '账号'],
    ['openAccountDeactivate()', 'AccountDeactivate', '注销账号'],
    ['openModifyEmail()', 'SecureVerification', '邮箱验证'],
    ['openSettingEmail()', 'SettingEmail', '绑定邮箱'],
    ['openSettingPassword({})', 'SettingPassword', '设置密码'],
    ['openModifyUserInfo()', 'ModifyUserInfo', '个人资料'],
    ['openOutlineDetail({})', 'OutlineDetail', '大纲详情'],
    ['openOutlineSort({})', 'OutlineSort', '大纲排序'],
    ['openOutlineTrash({})', 'OutlineTrash', '大纲回收站'],
    ['openOutlineTrashDetail({})', 'OutlineTrashDetail', '已删除大纲'],
    ['openVolumeSort({})', 'VolumeSort', '卷排序'],
    ['openChapterTrash({})', 'ChapterTrash', '章节回收站'],
    ['openChapterTrashDetail({})', 'ChapterTrashDetail', '已删除章节'],
    ['openBatchOperation({})', 'BatchOperation', '批量操作'],
    ['openChapterSort({})', 'ChapterSort', '章节排序'],
    ['openChapterPreview({ chapterId: "c" })', 'ChapterPreview', '本章0字'],
    ['openSetupSort({ parentId: "p", title: "设定排序" })', 'SetupSort', '还没有数据哦~'],
    ['openSetupTrash({ bookId: "b" })', 'SetupTrash', '还没有已删除的设定哦~'],
    ['openSetupTrashDetail({ setupId: "s" })', 'SetupTrashDetail', '设定描述'],
    ['openSetupDetail({ id: "s" })', 'SetupDetail', '添加设定属性'],
    ['openSetupAttributeSort({ parentId: "s" })', 'AttributeSort', '还没有数据哦~'],
    ['openLocalBackup({})', 'LocalBackup', '本地快照'],
    ['openServiceBackup({})', 'ServiceBackup', '云端备份'],
    ['openEditorMoreSetting()', 'EditorMoreSetting', '自动检测敏感词'],
  ]),
  ...screensUnder('', [
    ['openSwitchChapter()', 'SwitchChapter', '切换章节'],
    ['openChapterDetails()', 'ChapterDetails', '详细信息'],
    ['openBackupExplain()', 'BackupExplain', '基础说明'],
    ['openEditorSetting()', 'EditorSetting', '悬浮字数显示'],
    ['openBookPreviewSetting()', 'BookPreviewSetting', '背景颜色'],
    ['openFeedback()', 'Feedback', '意见反馈'],
    ['openPermissions()', 'Permissions', '权限设置'],
  ]),
  ['Router.openNewVersion({})', 'NewVersion', 'dialog-NewVersion', '发现新版本'],
  ['Router.openAlert({ title: "确认" })', 'Alert', 'dialog-Alert', '确认'],
];

describe('the route tree', () => {
  it.each(routes)('%s shows %s', async (call, path, testId, text) => {
    await logIn();
    await inPage(call);
    const shown = page.getByTestId(testId).last();
    await shown.waitFor();
    expect(await focusedPath()).toBe(path);
    if (text) expect(await shown.textContent()).toContain(text);
  });

  it('sends a logged-out writer to the login screen for what needs an account', async () => {
    await page.evaluate(() => localStorage.removeItem('ambit\\storage-token-key'));
    await inPage('Router.openModifyUserInfo()');
    await page.getByTestId('screen-Login').waitFor();
    expect(await focusedPath()).toBe('Auth/Login');
  });
});

describe('the compact layout', () => {
  it('shows the tab bar instead of the side menu, and its tabs switch the main screens', async () => {
    await page.setViewportSize({ width: 420, height: 820 });
    await page.getByTestId('tab-bar').waitFor();
    expect(await page.getByTestId('side-menu').count()).toBe(0);
    if (process.env.SCREENSHOT_DIR) await page.screenshot({ path: `${process.env.SCREENSHOT_DIR}/compact-shelf.png` });
    await page.getByTestId('tab-Profile').click();
    await page.getByTestId('screen-Profile').waitFor();
    expect(await focusedPath()).toBe('Main/SideBar/TabBar/Profile');
    expect(await page.getByTestId('screen-Profile').textContent()).toContain('我的（Profile）');
  });
});

describe('the window buttons on the desktop', () => {
  // The host draws its title bar into this strip; the browser page has none, so the test lays one as the host would.
  const stripDisplay = () => page.evaluate(() => (document.querySelector('[data-titlebar]') as HTMLElement).style.display);

  it('give way to the editor only while no other screen covers it', async () => {
    await page.evaluate(() => {
      const strip = document.body.appendChild(document.createElement('div'));
      strip.setAttribute('data-titlebar', '');
      strip.style.display = 'flex';
    });
    await inPage('Router.openEditor({ bookId: "b", chapterId: "c" })');
    await page.getByTestId('screen-Editor').waitFor();
    await expect.poll(stripDisplay).toBe('none');

    for (const [open, shown] of [
      ['Router.openEditorMoreSetting()', 'screen-EditorMoreSetting'],
      ['Router.openEditorSetting()', 'screen-EditorSetting'],
    ]) {
      await inPage(open);
      await page.getByTestId(shown).waitFor();
      await expect.poll(stripDisplay).toBe('flex');
      await inPage('Router.goBack()');
      await page.getByTestId(shown).waitFor({ state: 'detached' });
      await expect.poll(stripDisplay).toBe('none');
    }

    await inPage('Router.goBack()');
    await page.getByTestId('screen-Editor').waitFor({ state: 'detached' });
    expect(await stripDisplay()).toBe('flex');
  });
});
