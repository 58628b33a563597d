// The account screens on the real application against the stand-in service: registering by code, setting a password, logging in by password and by code, the
// service's words for a wrong password and a used code, the local refusal to unbind the last way in,
// saving the profile with a new picture, and the device list's retry.
import type { Page, Request } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startService } from '../devservice/server.mjs';
import { appHarness } from './fixtures/app-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';

const harness = harnessPageForTests(appHarness, 'harness', { reachesService: true });
let page: Page;
let service: Awaited<ReturnType<typeof startService>>;

beforeAll(async () => {
  service = await startService({ print: () => {} });
  await harness.useServices({ apiBaseUrl: service.url });
});
afterAll(() => service?.stop());
afterEach(() => page.unrouteAll());

beforeEach(async () => {
  page = harness.page;
  await page.setViewportSize({ width: 1280, height: 800 });
  await logOutLocally();
});

const inPage = (code: string) => page.evaluate(`(async () => { const { Router } = window.harness; ${code} })()`);
/** The stored login token; empty or absent when logged out. */
const token = () => page.evaluate(() => localStorage.getItem('ambit\\storage-token-key'));
/**
 * Every toast the application asked for since the page loaded, in order. Read from the toast calls:
 * a toast on screen may still be the previous one while the next waits for its turn.
 */
async function recordToasts(): Promise<void> {
  await page.evaluate(() => {
    const { Toast } = (window as unknown as { harness: { Toast: Record<string, (title: string, options?: object) => void> } }).harness;
    const shown: string[] = [];
    (window as unknown as { toasts: string[] }).toasts = shown;
    for (const type of ['success', 'error', 'warning']) {
      const show = Toast[type];
      Toast[type] = (title, options) => {
        shown.push(title);
        show(title, options);
      };
    }
  });
}
const toasts = () => page.evaluate(() => (window as unknown as { toasts: string[] }).toasts);
/** Waits until the latest toast asked for is `text`. */
const toast = (text: string) => expect.poll(async () => (await toasts()).at(-1), { timeout: 30_000 }).toBe(text);
const screen = (name: string) => page.getByTestId(`screen-${name}`).last();
const pathOf = (request: Request) => new URL(request.url()).pathname;

/**
 * Answers the service's `pattern` requests with `reply()`'s envelope; undefined lets the service
 * answer. The browser's CORS preflights always reach the service.
 */
async function replyFromService(pattern: string, reply: () => object | undefined): Promise<void> {
  await page.route(pattern, (route) => {
    const envelope = route.request().method() === 'OPTIONS' ? undefined : reply();
    if (!envelope) return route.fallback();
    return route.fulfill({ json: envelope, headers: { 'Access-Control-Allow-Origin': '*' } });
  });
}

/** Requests to the service from now on, as [path, body]. */
function recordRequests(): [string, unknown][] {
  const sent: [string, unknown][] = [];
  page.on('request', (request) => {
    if (request.url().startsWith(service.url) && request.method() === 'POST') {
      const type = request.headers()['content-type'] ?? '';
      sent.push([pathOf(request), type.includes('json') ? request.postDataJSON() : type.split(';')[0]]);
    }
  });
  return sent;
}

/** Ticks the box itself: the row's middle holds the links to the agreement pages. */
const tickAgreement = () => page.getByTestId('agreement-checkbox').last().click({ position: { x: 8, y: 16 } });

/** Presses the code button, and fills the field with the code the service printed for `email`. */
async function sendAndTypeCode(email: string): Promise<string> {
  await page.getByRole('button', { name: '验证码' }).click();
  await toast('验证码发送成功！');
  const code = service.codeFor(email)!;
  await page.getByPlaceholder('请输入验证码').fill(code);
  return code;
}

async function logInByCode(email: string, { agree }: { agree: 'tick' | 'confirm' }): Promise<string> {
  await inPage('Router.openRegister()');
  await screen('Register').waitFor();
  await page.getByPlaceholder('请输入邮箱账号').fill(email);
  const code = await sendAndTypeCode(email);
  if (agree === 'tick') await tickAgreement();
  await page.getByRole('button', { name: '登录/注册' }).click();
  if (agree === 'confirm') await page.getByText('同意并登录').click();
  await toast('登陆成功');
  await expect.poll(token).toBeTruthy();
  return code;
}

async function logOutLocally(): Promise<void> {
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForFunction(() => 'harness' in window);
  await page.getByTestId('screen-BookShelf').waitFor();
  await recordToasts();
}

describe('logging in', () => {
  it('registers by code, sets a password, logs in by password, and by code after a logout', { timeout: 120_000 }, async () => {
    const email = `writer-${Date.now()}@example.com`;
    await logInByCode(email, { agree: 'confirm' });

    // A new account sets its password through the verification of its address.
    await inPage('Router.openSetting("Account")');
    await screen('Account').getByText('修改密码').click();
    await screen('SecureVerification').waitFor();
    await sendAndTypeCode(email);
    await page.getByRole('button', { name: '下一步' }).click();
    await screen('SettingPassword').waitFor();
    const confirm = page.getByRole('button', { name: '确定' });
    await page.getByPlaceholder('请输入新的密码').fill('Secret123');
    await page.getByPlaceholder('请再次输入新的密码').fill('Secret12');
    expect(await confirm.isDisabled()).toBe(true);
    await page.getByPlaceholder('请再次输入新的密码').fill('Secret123');
    await confirm.click();
    await toast('密码修改成功，请重新登录！');
    await expect.poll(token).toBeFalsy();

    // Logged out, the gate opens the password login.
    await inPage('Router.openVerifyLogin(() => {})');
    await screen('Login').waitFor();
    const login = page.getByRole('button', { name: '登录', exact: true });
    await page.getByPlaceholder('请输入邮箱账号/砚舟号').fill(email);
    await page.getByPlaceholder('请输入账号密码').fill('Secret1');
    expect(await login.isDisabled()).toBe(true);
    await page.getByPlaceholder('请输入账号密码').fill('Wrong1234');
    await tickAgreement();
    await login.click();
    await toast('账号或密码错误');
    expect(await token()).toBeFalsy();
    expect(await page.getByPlaceholder('请输入账号密码').inputValue()).toBe('Wrong1234');
    await page.getByPlaceholder('请输入账号密码').fill('Secret123');
    await login.click();
    await toast('登陆成功');
    await screen('Login').waitFor({ state: 'detached' });
    expect(await token()).toBeTruthy();

    await logOutLocally();
    const used = await logInByCode(email, { agree: 'tick' });
    await logOutLocally();

    // A code that is no longer valid (used up, like an expired one) gets the service's words.
    await inPage('Router.openRegister()');
    await page.getByPlaceholder('请输入邮箱账号').fill(email);
    await page.getByPlaceholder('请输入验证码').fill(used);
    await tickAgreement();
    await page.getByRole('button', { name: '登录/注册' }).click();
    await toast('验证码错误或已过期');
    expect(await token()).toBeFalsy();
  });

  it('sends nothing when the agreement is declined', async () => {
    const sent = recordRequests();
    await inPage('Router.openVerifyLogin(() => {})');
    await page.getByPlaceholder('请输入邮箱账号/砚舟号').fill('123456');
    await page.getByPlaceholder('请输入账号密码').fill('12345678');
    await page.getByRole('button', { name: '登录', exact: true }).click();
    await page.getByText('不同意').click();
    await page.getByText('不同意').waitFor({ state: 'detached' });
    expect(sent.filter(([path]) => path.includes('/login/'))).toEqual([]);
    expect(await page.getByTestId('agreement-checkbox').last().getAttribute('aria-checked')).toBe('false');
  });
});

describe('the account of a logged-in writer', () => {
  const logIn = async () => {
    await logInByCode(`profile-${Date.now()}@example.com`, { agree: 'tick' });
  };

  it('refuses locally to unbind WeChat when it is the only way in', async () => {
    await replyFromService('**/authorize/user/queryUserInfo', () => ({
      status: 200,
      message: 'success',
      data: { uuid: 'u', cornetId: 123456, email: 'not-an-address', unionIdWx: 'wx', wxNickName: '微信名' },
    }));
    await logIn();
    await inPage('Router.openSetting("Account")');
    const sent = recordRequests();
    await screen('Account').getByText('微信名').click();
    await page.getByText('确定解绑').click();
    await toast('当前微信为唯一登录账号，不可解绑！');
    expect(sent.filter(([path]) => path.startsWith('/authorize/user/bind'))).toEqual([]);
    await screen('Account').getByText('修改密码').click();
    await toast('请先绑定邮箱！');
  });

  it('uploads a new picture first and then sends only the changed fields', { timeout: 90_000 }, async () => {
    await logIn();
    await inPage('Router.openModifyUserInfo()');
    await screen('ModifyUserInfo').waitFor();
    const save = page.getByRole('button', { name: '保存' });
    await expect.poll(() => save.isDisabled()).toBe(true);

    const nickname = page.getByPlaceholder('请输入昵称');
    await nickname.fill('');
    expect(await save.isDisabled()).toBe(true);
    await nickname.fill('新的笔名');
    expect(await save.isDisabled()).toBe(false);

    const picture = await page.evaluate(() => {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = 200;
      canvas.getContext('2d')!.fillRect(0, 0, 200, 200);
      return canvas.toDataURL('image/png').split(',')[1];
    });
    const avatar = screen('ModifyUserInfo').locator('img').first();
    const shownBefore = await avatar.getAttribute('src');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), avatar.click()]);
    await chooser.setFiles({ name: 'me.png', mimeType: 'image/png', buffer: Buffer.from(picture, 'base64') });
    await page.getByText('确定', { exact: true }).click();
    // The crop is taken once the cropper has closed and the screen shows the new picture.
    await page.getByText('确定', { exact: true }).waitFor({ state: 'detached' });
    await expect.poll(() => avatar.getAttribute('src')).not.toBe(shownBefore);

    const sent = recordRequests();
    await save.click();
    await toast('保存成功');
    const [upload, update] = sent.filter(([path]) => path === '/basic/upload/file' || path === '/authorize/user/updateUserInfo');
    expect(upload).toEqual(['/basic/upload/file', 'multipart/form-data']);
    expect(update[0]).toBe('/authorize/user/updateUserInfo');
    expect(update[1]).toEqual({ nickName: '新的笔名', avatar: expect.stringMatching(/\/files\/avatar\/.+\.jpg$/) });
  });

  it('shows the device list, and after a failure a retry that fetches it again', async () => {
    await logIn();
    let fail = true;
    await replyFromService('**/authorize/user/loginDevices', () => (fail ? { status: 500, data: null, message: '设备列表暂时无法获取' } : undefined));
    await inPage('Router.openSetting("LoginDevice")');
    const retry = screen('LoginDevice').getByText('刷新页面');
    // The query tries three times before it reports the failure.
    await retry.waitFor({ timeout: 30_000 });
    expect(await screen('LoginDevice').getByText('设备列表暂时无法获取').count()).toBe(1);
    fail = false;
    await retry.click();
    await screen('LoginDevice').getByText(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/).first().waitFor();
  });
});
