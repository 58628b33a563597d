import '../foundation/testing/jsdom';
import { afterEach, describe, expect, it } from 'vitest';
import { AppConfig } from '../shell/appConfig';
import { SocialState } from '../shell/socialState';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';
import { buildQQAuthorizeUrl, buildWXAuthorizeUrl } from './socialAuthorizeUrls';

afterEach(removeFakeHost);

const fields = (url: string) => new URL(url.replace('#wechat_redirect', '')).searchParams;

describe('the providers\' authorisation addresses', () => {
  it('opens WeChat\'s QR page with a one-time login state and the desktop callback inside the host', () => {
    installFakeHost(() => undefined);
    const url = buildWXAuthorizeUrl('login', true);
    expect(url).toMatch(/^https:\/\/[^/]+\/connect\/qrconnect\?redirect_uri=/);
    expect(url.endsWith('#wechat_redirect')).toBe(true);
    const query = fields(url);
    expect([...query.keys()]).toEqual(['redirect_uri', 'state', 'style', 'appid', 'response_type', 'scope']);
    expect(query.get('redirect_uri')).toBe(AppConfig.DESKTOP_SOCIAL_REDIRECT_URI);
    expect(query.get('state')).toMatch(/^wx_login_[0-9a-f]{32}$/);
    expect(query.get('style')).toBe('white');
    expect(query.get('scope')).toBe('snsapi_login');
    // The state is accepted back once; a second attempt gets a state of its own.
    expect(SocialState.consume(query.get('state')!)).toBe(true);
    expect(SocialState.consume(query.get('state')!)).toBe(false);
    expect(fields(buildWXAuthorizeUrl('login')).get('state')).not.toBe(query.get('state'));
  });

  it('opens QQ\'s page for a binding, returning to the web callback outside the host', () => {
    const query = fields(buildQQAuthorizeUrl('bind'));
    expect([...query.keys()]).toEqual(['redirect_uri', 'state', 'which', 'display', 'response_type', 'client_id']);
    expect(query.get('redirect_uri')).toBe(AppConfig.SOCIAL_REDIRECT_URI);
    expect(query.get('state')).toMatch(/^qq_bind_[0-9a-f]{32}$/);
    expect(query.get('response_type')).toBe('token');
    expect(query.get('client_id')).toBe(AppConfig.WEB_QQ_APPID);
  });
});
