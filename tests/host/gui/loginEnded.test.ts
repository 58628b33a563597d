// A login that ends elsewhere while a chapter is open, in the real host against the stand-in service
// and a real mosquitto: another login of the same account changes the password, the service
// publishes "login_invalid", the page's check of its login meets the application status 401 and
// logs out. The writer is told, the book closes to the shelf with the text stored in the account's
// database, and after logging in again through the login screen every typed character is there.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startBroker } from '../../../devservice/mosquitto.mjs';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport.ts';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { clickUntil, createAndOpenBook, editorReady, showing, textInEditor, typeInto, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const home = isolatedHome();
let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
let host: Host | undefined;

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
});
afterAll(async () => {
  await host?.stop();
  await service?.stop();
  await broker?.stop();
  home.remove();
});

const email = 'ended-elsewhere@example.com';
const newPassword = 'Elsewhere42';
const loginEnded = '登录已失效，请重新登录！';
const editorOpen = `!!document.querySelector('[data-testid="screen-Editor"]')`;
const shelfAlone = `return !!document.querySelector('[data-testid="screen-BookShelf"]') && !${editorOpen};`;
const cover = `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')].find((d) => d.style.cursor === 'pointer' && d.textContent === 'Elsewhere')`;

it('tells the writer, closes the book with the text stored, and gives every character back after the next login', { timeout: 300_000 }, async () => {
  // This profile's login, stored the way a login stores it, with the account's record so that the
  // page opens the account's database from the start.
  const here = await codeLogin(service, email);
  const user = (await here.get('/authorize/user/queryUserInfo')).data;
  host = await Host.start({ env: home.env, services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
  await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
  await host.eval(`
    localStorage.setItem('ambit\\\\storage-token-key', ${JSON.stringify(here.token)});
    localStorage.setItem('ambit\\\\storage-user-info', ${JSON.stringify(JSON.stringify(user))});
    return null;`);
  const seen = host.loadCount;
  await host.eval('setTimeout(() => location.reload(), 0); return null;');
  await host.nextLoad(seen);

  const { xid } = await createAndOpenBook(host, 'Elsewhere', here.token);
  await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
  await xdotool('key', 'ctrl+End');
  await xdotool('type', '--delay', '20', 'Written before the login ended elsewhere.');
  await xdotool('key', 'Return');
  // The last words go in right before the login ends: the autosave has not stored them yet.
  await xdotool('type', '--delay', '20', 'And these, just before.');
  const typed = await until<string>(host, `const text = ${textInEditor}; return text.endsWith('just before.') && text;`);

  // Another login of the account (the writer's other computer) changes the password.
  const elsewhere = await codeLogin(service, email);
  expect((await elsewhere.post('/authorize/user/sendUpdatePasswordCode', { account: email })).status).toBe(200);
  expect((await elsewhere.post('/authorize/user/updatePassword', { code: service.codeFor(email), password: newPassword })).status).toBe(200);

  await until(host, `return !!${showing(loginEnded)};`, 60_000);
  await until(host, shelfAlone, 60_000);
  expect(await host.eval(`return localStorage.getItem('ambit\\\\storage-token-key');`)).toBeFalsy();
  // Then the logged-out database, which holds no book, replaces the account's.
  await until(host, `return !!${showing('还没有创建书籍哦～')};`, 60_000);
  mkdirSync(screenshotDir, { recursive: true });
  await host.screenshot(`${screenshotDir}login-ended-elsewhere.png`);

  // Logged in again with the new password through the login screen, the account's shelf has the book.
  await clickUntil(host, xid, showing('系统设置', '[data-testid="side-menu"]'), `return !!document.querySelector('[data-testid="setting-menu"]');`);
  await clickUntil(host, xid, showing('账号与绑定', '[data-testid="setting-menu"]'), `return !!document.querySelector('[data-testid="screen-Login"]');`);
  await typeInto(host, xid, '请输入邮箱账号/砚舟号', email);
  await typeInto(host, xid, '请输入账号密码', newPassword);
  // The tick's box: the row's text holds the agreements' links.
  await clickUntil(host, xid, `document.querySelector('[data-testid="agreement-checkbox"]').firstElementChild`, `return document.querySelector('[data-testid="agreement-checkbox"]')?.getAttribute('aria-checked') === 'true';`);
  await clickUntil(host, xid, showing('登录', '[data-testid="screen-Login"]'), `return !document.querySelector('[data-testid="screen-Login"]');`);
  await clickUntil(host, xid, showing('我的书架', '[data-testid="side-menu"]'), `return !!${cover};`);
  await clickUntil(host, xid, cover, editorReady);
  expect(await host.eval(`return ${textInEditor};`)).toBe(typed);
});
