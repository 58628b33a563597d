import '../shell/testing/jsdom';
import { afterEach, describe, expect, it } from 'vitest';
import { AppConfig } from '../shell/appConfig';
import { SocialState } from '../shell/socialState';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';
import { buildQQAuthorizeUrl, buildWXAuthorizeUrl } from './socialAuthorizeUrl';

afterEach(removeFakeHost);

const fieldsOf = (address: string) => Object.fromEntries(new URL(address.replace('#wechat_redirect', '')).searchParams);

describe('social authorisation pages', () => {
  it('builds the WeChat page with its fields in order and a state this program will accept once', () => {
    installFakeHost();
    const address = buildWXAuthorizeUrl('login', true);
    expect(address).toMatch(/^https:\/\/open\.weixin\.qq\.com\/connect\/qrconnect\?redirect_uri=.*#wechat_redirect$/);
    const fields = fieldsOf(address);
    expect(Object.keys(fields)).toEqual(['redirect_uri', 'state', 'style', 'appid', 'response_type', 'scope']);
    expect(fields).toMatchObject({
      redirect_uri: AppConfig.DESKTOP_SOCIAL_REDIRECT_URI,
      style: 'white',
      appid: AppConfig.WEB_WX_APPID,
      response_type: 'code',
      scope: 'snsapi_login',
    });
    expect(fields.state).toMatch(/^wx_login_[0-9a-f]{32}$/);
    expect([SocialState.consume(fields.state), SocialState.consume(fields.state)]).toEqual([true, false]);
  });

  it('builds the QQ page, with the web callback outside the desktop host and a new state each time', () => {
    const first = fieldsOf(buildQQAuthorizeUrl('bind'));
    const second = fieldsOf(buildQQAuthorizeUrl('bind'));
    expect(first).toMatchObject({
      redirect_uri: AppConfig.SOCIAL_REDIRECT_URI,
      which: 'Login',
      display: 'pc',
      response_type: 'token',
      client_id: AppConfig.WEB_QQ_APPID,
    });
    expect(first.state).toMatch(/^qq_bind_[0-9a-f]{32}$/);
    expect(second.state).not.toBe(first.state);
  });
});
