// A WeChat login finished by deep link in the real host, against the stand-in service: the login
// screen opens the provider's page in the system browser (recorded by a stand-in browser), the
// provider's answer comes back as the argument of a second launch, and the running app logs in only
// when the answer carries the state that page was opened with.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startService } from '../../../devservice/server.mjs';
import { appClient, deviceInfo } from '../../../devservice/testSupport';
import { Host, isolatedHome, launchAgain } from './support/host.ts';
import { until } from './support/shelf.ts';
import { installStandInBrowser, type StandInBrowser } from './support/standInBrowser.ts';

type Service = Awaited<ReturnType<typeof startService>>;

const deepLink = (callback: string) => `quarn://social?redirectUrl=${encodeURIComponent(callback)}`;
const press = (testId: string) => `document.querySelector('[data-testid="${testId}"]').click(); return null;`;
const shows = (testId: string) => `return !!document.querySelector('[data-testid="${testId}"]');`;

describe('a social login coming back by deep link', () => {
  const home = isolatedHome();
  let browser: StandInBrowser;
  let service: Service;
  let host: Host;

  beforeAll(async () => {
    service = await startService({ print: () => {} });
    browser = installStandInBrowser(home);
    host = await Host.start({ env: home.env, services: { apiBaseUrl: service.url } });
    // Every toast the app shows, kept as it appears: a toast leaves the page again after a while.
    await until(host, shows('user-header'));
    await host.eval(`
      window.shownToasts = [];
      new MutationObserver(() => {
        for (const text of ['登陆成功！', '绑定成功！']) {
          if (document.body.innerText.includes(text) && !window.shownToasts.includes(text)) window.shownToasts.push(text);
        }
      }).observe(document.body, { childList: true, subtree: true, characterData: true });
      return null;`);
    // Every link the page is handed, heard beside the app's own listener.
    await host.eval(`
      window.linksHeard = [];
      await window.__SHELL_INTERNALS__.invoke('plugin:event|listen', {
        event: 'deep-link://new-url',
        target: { kind: 'Any' },
        handler: window.__SHELL_INTERNALS__.transformCallback((e) => window.linksHeard.push(e.payload[0])),
      });
      return null;`);
  }, 120_000);
  afterAll(async () => {
    await host?.stop();
    await service?.stop();
    home.remove();
  });

  const token = () => host.eval<string | null>(`return localStorage.getItem('ambit\\\\storage-token-key');`);

  it('logs in with the state of the page it opened, and a forged state logs nobody in', { timeout: 180_000 }, async () => {
    // A logged-out writer's user header leads to the login screen.
    await host.eval(press('user-header'));
    await until(host, shows('screen-Login'));
    await host.eval(press('agreement-checkbox'));
    await until(host, `return document.querySelector('[data-testid="agreement-checkbox"]').getAttribute('aria-checked') === 'true';`);
    await host.eval(press('login-wechat'));

    const [opened] = await browser.waitForOpened(1);
    const page = new URL(opened.replace('#wechat_redirect', ''));
    expect(page.origin + page.pathname).toBe('https://open.weixin.qq.com/connect/qrconnect');
    const callback = page.searchParams.get('redirect_uri')!;
    const state = page.searchParams.get('state')!;
    expect(callback).toMatch(/\/desktop_social_callback$/);
    expect(state).toMatch(/^wx_login_/);

    // A link made elsewhere: a good code, but a state this program never issued.
    const forgedCode = service.socialCode('wx');
    const forged = deepLink(`${callback}?code=${forgedCode}&state=wx_login_${'0'.repeat(32)}`);
    expect((await launchAgain(home.env, [forged])).code).toBe(0);
    // Launches are handed over in turn, and the app takes or refuses a link as it hears it: once a
    // later link has come, the forged one has been refused or its login sent.
    const later = 'quarn://after-forged';
    expect((await launchAgain(home.env, [later])).code).toBe(0);
    expect(await until(host, `return window.linksHeard.includes(${JSON.stringify(later)}) && window.linksHeard;`)).toEqual([forged, later]);
    expect(await token()).toBeNull();
    expect(await host.eval('return window.shownToasts')).toEqual([]);
    // Nothing was sent: the service still takes the code.
    const client = appClient(service.url);
    expect((await client.post('/authorize/login/loginByWX', { appId: 'wx0000000000000000', code: forgedCode, platform: 'web', deviceInfo })).status).toBe(200);

    const answer = deepLink(`${callback}?code=${service.socialCode('wx')}&state=${state}`);
    expect((await launchAgain(home.env, [answer])).code).toBe(0);
    const stored = await until<string>(host, `return localStorage.getItem('ambit\\\\storage-token-key');`);
    await until(host, 'return window.shownToasts.length > 0;');
    expect(await host.eval('return window.shownToasts')).toEqual(['登陆成功！']);
    // The login screen closes, and the user header names the writer.
    await until(host, `return !document.querySelector('[data-testid="screen-Login"]');`);
    await until(host, `return document.querySelector('[data-testid="user-header"]').textContent.includes('砚舟号');`);

    // The stored token is a live session of the same social account on the service.
    const session = appClient(service.url);
    session.token = stored;
    const { data } = await session.get('/authorize/user/queryUserInfo');
    expect(data.unionIdWx).toBe('dev-wx-user');
    // The state and the token stay out of the host's own log.
    expect(host.output.join('\n')).not.toContain(state);
    expect(host.output.join('\n')).not.toContain(stored);
    if (process.env.SCREENSHOT_DIR) await host.screenshot(`${process.env.SCREENSHOT_DIR}/host-social-login.png`);
  });
});
