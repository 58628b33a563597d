// The application's constants: identity, public addresses, social-login ids and the community
// group. The addresses and ids are deployment values.
import { deployment } from './deployment';

/** The key the page registers its root component under. */
export const APP_KEY = 'QuarnApp';

const version = { version: '1.1.1' };
const app = { displayName: '砚舟', website: deployment.app.website, slogan: '更好用的小说创作工具' };
const ONLINE_URI = deployment.app.onlineUri;

export const AppConfig = {
  APP_NAME: app.displayName,
  APP_VERSION: version.version,
  APP_SLOGAN: app.slogan,
  APP_WEBSITE: app.website,
  QQ_GROUP_ID: deployment.app.qqGroup.id,
  QQ_GROUP_UIN: deployment.app.qqGroup.uin,
  QQ_GROUP_KEY: deployment.app.qqGroup.key,
  /** The desktop and the browser have no app store: the review link is the website. */
  STORE_LINK: app.website,
  WEB_WX_APPID: deployment.app.wxAppId,
  WEB_QQ_APPID: deployment.app.qqAppId,
  ONLINE_URI,
  /** The social-login callback of the web edition. */
  SOCIAL_REDIRECT_URI: `${ONLINE_URI}/social_callback`,
  /** The social-login callback of the desktop program; the page there hands the result back by deep link. */
  DESKTOP_SOCIAL_REDIRECT_URI: `${ONLINE_URI}/desktop_social_callback`,
} as const;

/** A page of the website: "/" and the path after the address, or the address alone for no path. */
export function handleProtocolUrl(path?: string): string {
  return path ? `${AppConfig.APP_WEBSITE}/${path}` : AppConfig.APP_WEBSITE;
}
