// A WeChat login finished by deep link in the real host, against the stand-in service: the page
// opens the provider's page in the system browser (recorded by a stand-in browser), the provider's
// answer comes back as the argument of a second launch, and the running instance logs in only when
// the answer carries the state that page was opened with.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startService } from '../../../devservice/server.mjs';
import { appClient, deviceInfo } from '../../../devservice/testSupport';
import { Host, isolatedHome, launchAgain, sleep } from './support/host.ts';
import { pageModuleScript } from './support/pageModule.ts';
import { installStandInBrowser, type StandInBrowser } from './support/standInBrowser.ts';

type Service = Awaited<ReturnType<typeof startService>>;

const deepLink = (callback: string) => `quarn://social?redirectUrl=${encodeURIComponent(callback)}`;

describe('a social login coming back by deep link', () => {
  const home = isolatedHome();
  let browser: StandInBrowser;
  let service: Service;
  let host: Host;

  beforeAll(async () => {
    // The port the page's deployment names.
    service = await startService({ port: 18080, print: () => {} });
    browser = installStandInBrowser(home);
    host = await Host.start({ env: home.env });
    await host.eval(await pageModuleScript('../tests/host/gui/support/socialLoginPage.ts', 'social'));
    await host.eval(`
      window.shownToasts = [];
      for (const type of ['success', 'error']) window.social.Toast[type] = (text) => window.shownToasts.push([type, text]);
      window.social.mountInitAuthorize();
      return null;`);
  }, 120_000);
  afterAll(async () => {
    await host?.stop();
    await service?.stop();
    home.remove();
  });

  const token = () => host.eval<string | null>('return window.social.getToken() ?? null;');

  it('logs in with the state of the page it opened, and a forged state logs nobody in', async () => {
    await host.eval(`window.social.AppActions.openURL(window.social.buildWXAuthorizeUrl('login')); return null;`);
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
    await sleep(1500);
    expect(await token()).toBeNull();
    expect(await host.eval('return window.shownToasts')).toEqual([]);
    // Nothing was sent: the service still takes the code.
    const client = appClient(service.url);
    expect((await client.post('/authorize/login/loginByWX', { appId: 'wx0000000000000000', code: forgedCode, platform: 'web', deviceInfo })).status).toBe(200);

    const answer = deepLink(`${callback}?code=${service.socialCode('wx')}&state=${state}`);
    expect((await launchAgain(home.env, [answer])).code).toBe(0);
    let stored: string | null = null;
    for (let waited = 0; waited < 10_000 && !stored; waited += 100) {
      stored = await token();
      await sleep(100);
    }
    expect(stored).toBeTruthy();
    expect(await host.eval('return window.shownToasts')).toEqual([['success', '登陆成功！']]);
    // The stored token is a live session of the same social account on the service.
    const session = appClient(service.url);
    session.token = stored!;
    const { data } = await session.get('/authorize/user/queryUserInfo');
    expect(data.unionIdWx).toBe('dev-wx-user');
    // The code, the state and the token stay out of the host's console.
    expect(host.output.join('\n')).not.toContain(state);
    expect(host.output.join('\n')).not.toContain(stored!);
  });
});
