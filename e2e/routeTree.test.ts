// Every route of the route tree opens through the Router on the real application and shows its
// screen; at start the shelf shows beside the side menu.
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
  ['Router.replaceScreen("Statistics")', 'Main/SideBar/TabBar/Statistics', 'statistics-screen', '码字字数统计'],
  ['Router.replaceScreen("Profile")', 'Main/SideBar/TabBar/Profile', 'desktop-calendar', '突出未码字日期'],
  ['Router.openSetting()', 'Main/SideBar/Setting/Root', 'screen-Root', '砚舟，创作你的世界~'],
  ['Router.openSetting("Account")', 'Main/SideBar/Setting/Account', 'screen-Account', '修改密码'],
  ['Router.openInviteFriends()', 'Main/SideBar/Setting/InviteFriends', 'screen-InviteFriends', '已累计邀请'],
  ['Router.openTheme()', 'Main/SideBar/Setting/Theme', 'screen-Theme', '主题模式'],
  ['Router.openAbout()', 'Main/SideBar/Setting/About', 'screen-About', '知识产权声明'],
  ['Router.openSetting("LoginDevice")', 'Main/SideBar/Setting/LoginDevice', 'screen-LoginDevice', ''],
  ['Router.openSetting("Laboratory")', 'Main/SideBar/Setting/Laboratory', 'screen-Laboratory', '重置数据索引'],
  ['Router.openCalendar()', 'Main/SideBar/Calendar/Root', 'desktop-calendar', '突出未码字日期'],
  ['Router.openCalendarSetting()', 'Operate/CalendarSetting', 'calendar-setting', '突出未码字日期'],
  ['Router.openRegister()', 'Auth/Register', 'screen-Register', '欢迎登录砚舟'],
  // The WeChat and QQ login routes show the providers' own pages, which a test must not reach: the
  // account screens' browser test opens them with those pages stood in for.
  ['Router.openChapter({ bookId: "b" })', 'Book/Chapter', 'screen-Chapter', '砚舟，创作你的世界~'],
  ['Router.openEditor({ bookId: "b", chapterId: "c" })', 'Book/Editor', 'screen-Editor', ''],
  // The floating chapter list exists only on narrow windows (the side bar takes its place here):
  // the side lists' own browser test opens it.
  ...screensUnder('Operate', [
    ['openBookInfo({ bookId: "b" })', 'BookInfo', '书籍名称'],
    ['openBookSort()', 'BookSort', '长按后拖动进行排序'],
    ['openBookTrash()', 'BookTrash', '还没有已删除的书籍哦~'],
    ['openAccountInfo()', 'AccountInfo', '注销账号'],
    ['openAccountDeactivate()', 'AccountDeactivate', '申请注销'],
    ['openModifyEmail()', 'SecureVerification', '安全验证'],
    ['openSettingEmail()', 'SettingEmail', '绑定邮箱'],
    ['openSettingPassword({})', 'SettingPassword', '设置密码'],
    ['openModifyUserInfo()', 'ModifyUserInfo', '个人简介'],
    ['openOutlineDetail({ bookId: "b" })', 'OutlineDetail', '大纲名称'],
    ['openOutlineSort({ bookId: "b" })', 'OutlineSort', '还没有数据哦~'],
    ['openOutlineTrash({ bookId: "b" })', 'OutlineTrash', '还没有已删除的大纲哦~'],
    ['openOutlineTrashDetail({ outlineId: "o" })', 'OutlineTrashDetail', ''],
    ['openVolumeSort({ bookId: "b" })', 'VolumeSort', '还没有数据哦~'],
    ['openChapterTrash({ bookId: "b" })', 'ChapterTrash', ''],
    ['openChapterTrashDetail({ chapterId: "c" })', 'ChapterTrashDetail', ''],
    ['openBatchOperation({ bookId: "b" })', 'BatchOperation', '全选'],
    ['openChapterSort({ volumeId: "v" })', 'ChapterSort', '还没有数据哦~'],
    ['openChapterPreview({ chapterId: "c" })', 'ChapterPreview', '本章0字'],
    ['openSetupSort({ parentId: "p", title: "设定排序" })', 'SetupSort', '还没有数据哦~'],
    ['openSetupTrash({ bookId: "b" })', 'SetupTrash', '还没有已删除的设定哦~'],
    ['openSetupTrashDetail({ setupId: "s" })', 'SetupTrashDetail', '设定描述'],
    ['openSetupDetail({ id: "s" })', 'SetupDetail', '添加设定属性'],
    ['openSetupAttributeSort({ parentId: "s" })', 'AttributeSort', '还没有数据哦~'],
    ['openLocalBackup({})', 'LocalBackup', '版本列表'],
    ['openServiceBackup({})', 'ServiceBackup', '版本列表'],
    ['openEditorMoreSetting()', 'EditorMoreSetting', '自动检测敏感词'],
  ]),
  ...screensUnder('', [
    ['openSwitchChapter({ chapterId: "c" })', 'SwitchChapter', '切换章节'],
    ['openChapterDetails({ chapterId: "c" })', 'ChapterDetails', '字数统计0字'],
    ['openBackupExplain({ type: 1 })', 'BackupExplain', '关于云端备份'],
    ['openEditorSetting()', 'EditorSetting', '悬浮字数显示'],
    ['openBookPreviewSetting()', 'BookPreviewSetting', '背景颜色'],
    ['openFeedback()', 'Feedback', '提交反馈'],
    ['openPermissions()', 'Permissions', '完成'],
  ]),
  ['Router.openNewVersion({ message: "修复若干问题" })', 'NewVersion', 'dialog-NewVersion', '修复若干问题'],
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
    expect(await page.getByTestId('screen-Profile').textContent()).toContain('体验桌面端');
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
