// The providers' web authorisation pages for a WeChat or QQ login or binding. Each address carries a
// fresh state from SocialState, so only the answer to this very attempt is accepted when it comes
// back. In the desktop host the provider returns to the desktop callback page, which hands the
// result to the program by deep link.
import { AppConfig } from '../shell/appConfig';
import { isDesktopApp } from '../shell/host';
import { SocialState, type SocialKind } from '../shell/socialState';

const WX_QRCONNECT_URL = 'https://open.weixin.qq.com/connect/qrconnect';
const QQ_AUTHORIZE_URL = 'https://graph.qq.com/oauth2.0/authorize';

const redirectUri = () => (isDesktopApp() ? AppConfig.DESKTOP_SOCIAL_REDIRECT_URI : AppConfig.SOCIAL_REDIRECT_URI);

/** Keys in the given order, values URL-encoded. */
const query = (fields: [string, string][]) =>
  fields.map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join('&');

export function buildWXAuthorizeUrl(type: SocialKind, dark?: boolean): string {
  const fields: [string, string][] = [
    ['redirect_uri', redirectUri()],
    ['state', SocialState.issue('wx', type)],
    ['style', dark ? 'white' : 'black'],
    ['appid', AppConfig.WEB_WX_APPID],
    ['response_type', 'code'],
    ['scope', 'snsapi_login'],
  ];
  return `${WX_QRCONNECT_URL}?${query(fields)}#wechat_redirect`;
}

export function buildQQAuthorizeUrl(type: SocialKind): string {
  const fields: [string, string][] = [
    ['redirect_uri', redirectUri()],
    ['state', SocialState.issue('qq', type)],
    ['which', 'Login'],
    ['display', 'pc'],
    ['response_type', 'token'],
    ['client_id', AppConfig.WEB_QQ_APPID],
  ];
  return `${QQ_AUTHORIZE_URL}?${query(fields)}`;
}
