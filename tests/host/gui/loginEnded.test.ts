// A login that ends elsewhere while a chapter is open: two real hosts, each on a profile of its own
// and logged in to one account, against the stand-in service and a real mosquitto. On the desk the
// writer changes the password; the service ends every login of the account and publishes
// "login_invalid", and the laptop's check of its login meets the application status 401 and logs
// out. The laptop says so, closes the book to the shelf with the text stored in the account's
// database, and after logging in again through its login screen every typed character is there.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startBroker } from '../../../devservice/mosquitto.mjs';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport.ts';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { changePasswordInSettings, clickUntil, createAndOpenBook, editorReady, showing, textInEditor, typeInto, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
const homes: ReturnType<typeof isolatedHome>[] = [];
const hosts: Host[] = [];

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
});
afterAll(async () => {
  for (const host of hosts) await host.stop();
  await service?.stop();
  await broker?.stop();
  for (const home of homes) home.remove();
});

const email = 'ended-elsewhere@example.com';
const newPassword = 'Elsewhere42';
const shelf = `return !!document.querySelector('[data-testid="screen-BookShelf"]');`;
const shelfAlone = `return !!document.querySelector('[data-testid="screen-BookShelf"]') && !document.querySelector('[data-testid="screen-Editor"]');`;
const cover = `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')].find((d) => d.style.cursor === 'pointer' && d.textContent === 'Elsewhere')`;

/**
 * Starts the program on a profile of its own, logged in as a new login of the account: the token
 * and the account's record stored as a login stores them, so the page opens the account's database.
 */
async function startLoggedIn(): Promise<{ host: Host; xid: string; token: string }> {
  const login = await codeLogin(service, email);
  const user = (await login.get('/authorize/user/queryUserInfo')).data;
  const home = isolatedHome();
  homes.push(home);
  const host = await Host.start({ env: home.env, services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
  hosts.push(host);
  await until(host, shelf);
  await host.eval(`
    localStorage.setItem('ambit\\\\storage-token-key', ${JSON.stringify(login.token)});
    localStorage.setItem('ambit\\\\storage-user-info', ${JSON.stringify(JSON.stringify(user))});
    return null;`);
  const seen = host.loadCount;
  await host.eval('setTimeout(() => location.reload(), 0); return null;');
  await host.nextLoad(seen);
  await until(host, shelf);
  return { host, xid: String((await host.geometry()).xid), token: login.token! };
}

/** Both windows lie at the same place: the one the pointer and the keys are meant for goes on top. */
async function inFront(xid: string): Promise<void> {
  await xdotool('windowraise', xid);
  await xdotool('windowfocus', '--sync', xid);
}

it('tells the writer, closes the book with the text stored, and gives every character back after the next login', { timeout: 400_000 }, async () => {
  const desk = await startLoggedIn();
  const laptop = await startLoggedIn();

  await inFront(laptop.xid);
  await createAndOpenBook(laptop.host, 'Elsewhere', laptop.token);
  await clickUntil(laptop.host, laptop.xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
  await xdotool('key', 'ctrl+End');
  await xdotool('type', '--delay', '20', 'Written on the laptop before the password changed.');
  await xdotool('key', 'Return');
  // The last words go in right before the login ends: the autosave may not have stored them yet.
  await xdotool('type', '--delay', '20', 'And these, just before.');
  const typed = await until<string>(laptop.host, `const text = ${textInEditor}; return text.endsWith('just before.') && text;`);

  await inFront(desk.xid);
  await changePasswordInSettings(desk.host, desk.xid, service, email, newPassword);

  await until(laptop.host, `return !!${showing('登录已失效，请重新登录！')};`, 60_000);
  await until(laptop.host, shelfAlone, 60_000);
  expect(await laptop.host.eval(`return localStorage.getItem('ambit\\\\storage-token-key');`)).toBeFalsy();
  // Then the logged-out database, which holds no book, replaces the account's.
  await until(laptop.host, `return !!${showing('还没有创建书籍哦～')};`, 60_000);
  mkdirSync(screenshotDir, { recursive: true });
  await laptop.host.screenshot(`${screenshotDir}login-ended-elsewhere.png`);

  // Logged in again with the new password through the login screen, the account's shelf has the book.
  await inFront(laptop.xid);
  const { host, xid } = laptop;
  await clickUntil(host, xid, showing('系统设置', '[data-testid="side-menu"]'), `return !!document.querySelector('[data-testid="setting-menu"]');`);
  await clickUntil(host, xid, showing('账号与绑定', '[data-testid="setting-menu"]'), `return !!document.querySelector('[data-testid="screen-Login"]');`);
  await typeInto(host, xid, '请输入邮箱账号/砚舟号', email);
  await typeInto(host, xid, '请输入账号密码', newPassword);
  // The tick's box: the row's text holds the agreements' links.
  const tick = `document.querySelector('[data-testid="agreement-checkbox"]')`;
  await clickUntil(host, xid, `${tick}.firstElementChild`, `return ${tick}?.getAttribute('aria-checked') === 'true';`);
  await clickUntil(host, xid, showing('登录', '[data-testid="screen-Login"]'), `return !document.querySelector('[data-testid="screen-Login"]');`);
  await clickUntil(host, xid, showing('我的书架', '[data-testid="side-menu"]'), `return !!${cover};`);
  await clickUntil(host, xid, cover, editorReady);
  expect(await host.eval(`return ${textInEditor};`)).toBe(typed);
});
