import '../foundation/testing/jsdom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Toast } from '../design';
import { AppConfig } from '../shell/appConfig';
import { DeviceInfo } from '../shell/deviceInfo';
import { Router } from '../shell/router';
import { SocialState } from '../shell/socialState';
import { act, pause } from '../foundation/testing/render';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';
import { setBaseURL } from './api/apiClient';
import { ApiPaths } from './api/apiPaths';
import { renderWithQueries } from './api/testing/renderWithQueries';
import { startTestServers } from './api/testing/testServers';
import { getToken, setToken } from './loginState';
import { useInitAuthorize } from './socialAuthorize';

const servers = startTestServers();

beforeEach(() => {
  setBaseURL(servers.scripted.url);
  servers.scripted.requests.length = 0;
  servers.scripted.reply(() => ({ body: { status: 200, data: 'new-token' } }));
});
afterEach(() => {
  removeFakeHost();
  localStorage.clear();
});

const desktopCallback = (query: string) => `${AppConfig.DESKTOP_SOCIAL_REDIRECT_URI}?${query}`;
const deepLink = (callback: string) => `quarn://social?redirectUrl=${encodeURIComponent(callback)}`;

/** The program inside the host, started with `startLink`; later links come through `deliver`. */
async function startProgram(startLink: string | null) {
  let handler: number | undefined;
  const host = installFakeHost((command, args) => {
    if (command === 'plugin:deep-link|get_current') return startLink && [startLink];
    if (command === 'plugin:event|listen') handler = (args as { handler: number }).handler;
  });
  const toasts = { success: vi.spyOn(Toast, 'success').mockImplementation(() => {}), error: vi.spyOn(Toast, 'error').mockImplementation(() => {}) };
  const back = vi.spyOn(Router, 'goBack').mockImplementation(() => {});
  const { settled } = renderWithQueries(useInitAuthorize);
  // The host's answer (the start-up link), a promise already settled, reaches the page before a
  // timer comes due: whatever the link starts is running by then.
  await pause(0);
  await settled();
  const deliver = async (link: string) => {
    act(() => host.call(handler!, { event: 'deep-link://new-url', id: 1, payload: [link] }));
    await settled();
  };
  return { toasts, back, deliver };
}

const sent = () => servers.scripted.requests.map((request) => ({ path: request.url, body: JSON.parse(request.body) }));

describe('social logins coming back by deep link', () => {
  it('logs in once with a fresh WeChat state, and refuses the same link again', async () => {
    const link = deepLink(desktopCallback(`code=wx-code&state=${SocialState.issue('wx', 'login')}`));
    const { toasts, back, deliver } = await startProgram(link);
    expect(sent()).toEqual([
      {
        path: ApiPaths.loginByWXPath,
        body: { appId: AppConfig.WEB_WX_APPID, code: 'wx-code', platform: 'web', deviceInfo: DeviceInfo.getDeviceInfo() },
      },
    ]);
    expect(getToken()).toBe('new-token');
    expect(toasts.success).toHaveBeenCalledExactlyOnceWith('登陆成功！');
    expect(back).toHaveBeenCalledExactlyOnceWith(true);

    act(() => setToken(undefined));
    await deliver(link);
    expect(sent()).toHaveLength(1);
  });

  it('binds QQ with a fresh state, without the device record', async () => {
    setToken('logged-in');
    const state = SocialState.issue('qq', 'bind');
    const { toasts, back, deliver } = await startProgram(null);
    await deliver(deepLink(desktopCallback(`access_token=qq-token&state=${state}`)));
    expect(sent()).toEqual([{ path: ApiPaths.bindQQPath, body: { appId: AppConfig.WEB_QQ_APPID, accessToken: 'qq-token' } }]);
    expect(toasts.success).toHaveBeenCalledWith('绑定成功！');
    expect(back).toHaveBeenCalledExactlyOnceWith();
  });

  it.each([
    ['a state the program never issued', () => desktopCallback('code=c&state=wx_login')],
    ['a state with a made-up nonce', () => desktopCallback('code=c&state=wx_login_0123456789abcdef0123456789abcdef')],
    [
      'another callback address',
      () => `https://elsewhere.example.invalid/desktop_social_callback?code=c&state=${SocialState.issue('wx', 'login')}`,
    ],
    ['the web callback address', () => `${AppConfig.SOCIAL_REDIRECT_URI}?code=c&state=${SocialState.issue('wx', 'login')}`],
    [
      'a state issued more than ten minutes ago',
      () => {
        const state = SocialState.issue('wx', 'login');
        const later = Date.now() + 10 * 60 * 1000 + 1;
        vi.spyOn(Date, 'now').mockReturnValue(later);
        return desktopCallback(`code=c&state=${state}`);
      },
    ],
  ])('sends nothing for %s', async (_, callback) => {
    const { toasts } = await startProgram(deepLink(callback()));
    expect(sent()).toEqual([]);
    expect(getToken()).toBeUndefined();
    expect(toasts.success).not.toHaveBeenCalled();
  });

  it('sends no login while a user is logged in, and shows the service’s refusal of a binding', async () => {
    setToken('logged-in');
    servers.scripted.reply(() => ({ body: { status: 500, message: '该微信已绑定其他账号' } }));
    const { toasts, deliver } = await startProgram(deepLink(desktopCallback(`code=c&state=${SocialState.issue('wx', 'login')}`)));
    expect(sent()).toEqual([]);
    await deliver(deepLink(desktopCallback(`code=c&state=${SocialState.issue('wx', 'bind')}`)));
    expect(sent().map((request) => request.path)).toEqual([ApiPaths.bindWXPath]);
    expect(toasts.error).toHaveBeenCalledWith('该微信已绑定其他账号');
  });
});

describe('a social result finished by the web edition', () => {
  it.each([
    [true, '绑定成功！', [['Account']]],
    [false, '登陆成功！', []],
  ])('stored as %s: shows %s once and removes the key', async (isBinding, message, settingCalls) => {
    localStorage.setItem('ambit\\social_redirect_type_key', String(isBinding));
    const openSetting = vi.spyOn(Router, 'openSetting').mockImplementation(() => {});
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const { settled } = renderWithQueries(useInitAuthorize);
    await settled();
    expect(success).toHaveBeenCalledExactlyOnceWith(message);
    expect(openSetting.mock.calls).toEqual(settingCalls);
    expect(localStorage.getItem('ambit\\social_redirect_type_key')).toBeNull();
  });

  it.each(['', 'yes', 'TRUE', 'null', '0'])('stored as %j, which is no result: shows nothing and removes the key', async (text) => {
    localStorage.setItem('ambit\\social_redirect_type_key', text);
    const openSetting = vi.spyOn(Router, 'openSetting').mockImplementation(() => {});
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const { settled } = renderWithQueries(useInitAuthorize);
    await settled();
    expect(success).not.toHaveBeenCalled();
    expect(openSetting).not.toHaveBeenCalled();
    expect(localStorage.getItem('ambit\\social_redirect_type_key')).toBeNull();
  });
});
