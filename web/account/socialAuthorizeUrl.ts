// The providers' authorisation pages a WeChat or QQ login or binding starts from. Every address
// carries a fresh state with a nonce (`SocialState`): the answer that comes back to the program is
// accepted only for a page it opened itself. Inside the desktop host the provider sends the browser
// to the desktop callback, which hands the answer back to the program by deep link.
import { AppConfig } from '../shell/appConfig';
import { isDesktopApp } from '../shell/host';
import { SocialState, type SocialKind } from '../shell/socialState';

const wxAuthorizePage = 'https://open.weixin.qq.com/connect/qrconnect';
const qqAuthorizePage = 'https://graph.qq.com/oauth2.0/authorize';

const redirectUri = () => (isDesktopApp() ? AppConfig.DESKTOP_SOCIAL_REDIRECT_URI : AppConfig.SOCIAL_REDIRECT_URI);

/** WeChat's QR-code login page; `dark` picks the page style that suits a dark screen. */
export function buildWXAuthorizeUrl(type: SocialKind, dark = false): string {
  const query = new URLSearchParams({
    redirect_uri: redirectUri(),
    state: SocialState.issue('wx', type),
    style: dark ? 'white' : 'black',
    appid: AppConfig.WEB_WX_APPID,
    response_type: 'code',
    scope: 'snsapi_login',
  });
  return `${wxAuthorizePage}?${query}#wechat_redirect`;
}

/** QQ's authorisation page, answering with an access token. */
export function buildQQAuthorizeUrl(type: SocialKind): string {
  const query = new URLSearchParams({
    redirect_uri: redirectUri(),
    state: SocialState.issue('qq', type),
    which: 'Login',
    display: 'pc',
    response_type: 'token',
    client_id: AppConfig.WEB_QQ_APPID,
  });
  return `${qqAuthorizePage}?${query}`;
}
