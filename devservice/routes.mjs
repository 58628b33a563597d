// What each path the client requests does. A route returns the reply's `data`; `auth` routes get
// the caller's account and token, `token` routes hand the returned token over in the
// `Authorization` header as well, `enciphered` routes send their data as `aesData` by default,
// `multipart` routes receive their body as form data.
import { CodePurpose } from './accounts.mjs';
import { ServiceError } from './errors.mjs';

function parseLastPulledAt(text) {
  if (text === null || text === 'null') return null;
  const value = Number(text);
  if (!Number.isFinite(value)) throw new ServiceError('同步参数错误');
  return value;
}

/**
 * @param {{ accounts: import('./accounts.mjs').Accounts, sync: import('./syncStore.mjs').SyncStore,
 *   uploads: import('./uploads.mjs').Uploads, notices: { loginInvalid(tokens: string[]): void,
 *   syncData(uuid: string, token: string): void }, settings: { pageSize: number, checkUpdate: object, feedback: object[] },
 *   app: { wxAppId: string, qqAppId: string } }} deps
 */
export function createRoutes({ accounts, sync, uploads, notices, settings, app }) {
  // The codes come from the service itself, standing in for the providers (`issueSocialCode`).
  const socialLogin = (provider, code, deviceInfo) => accounts.loginBySocialCode(provider, code, deviceInfo);
  const userCode = (purpose) => ({ auth: true, handle: ({ user, body }) => accounts.sendUserCode(user, purpose, body?.account) });
  const binding = (kind) => ({ auth: true, handle: ({ user, body }) => accounts.socialBinding(user, kind, body) });

  return {
    'POST /authorize/login/loginByPassword': { token: true, handle: ({ body }) => accounts.loginByPassword(body ?? {}) },
    'POST /authorize/login/loginByCode': { token: true, handle: ({ body }) => accounts.loginByCode(body ?? {}) },
    'POST /authorize/login/loginByWX': {
      token: true,
      handle: ({ body }) => socialLogin('wx', body?.appId === app.wxAppId && body?.code, body?.deviceInfo),
    },
    'POST /authorize/login/loginByQQ': {
      token: true,
      handle: ({ body }) => socialLogin('qq', body?.appId === app.qqAppId && body?.accessToken, body?.deviceInfo),
    },
    'POST /authorize/login/sendCode': { handle: ({ body }) => accounts.sendCode(CodePurpose.Login, body?.account) },

    'POST /authorize/user/logout': { auth: true, handle: ({ token }) => notices.loginInvalid(accounts.logout(token)) },
    'GET /authorize/user/queryUserInfo': { auth: true, enciphered: true, handle: ({ user }) => accounts.userInfo(user) },
    'POST /authorize/user/updateUserInfo': { auth: true, handle: ({ user, body }) => accounts.updateUserInfo(user, body ?? {}) },
    'GET /authorize/user/loginDevices': { auth: true, handle: ({ user }) => accounts.loginDevices(user) },
    'POST /authorize/user/sendUpdatePasswordCode': userCode(CodePurpose.UpdatePassword),
    'POST /authorize/user/sendUpdateEmailCode': userCode(CodePurpose.UpdateEmail),
    'POST /authorize/user/sendBindEmailCode': userCode(CodePurpose.BindEmail),
    'POST /authorize/user/updatePassword': {
      auth: true,
      handle: async ({ user, body }) => notices.loginInvalid(await accounts.updatePassword(user, body ?? {})),
    },
    'POST /authorize/user/bindEmail': { auth: true, handle: ({ user, body }) => accounts.bindEmail(user, body ?? {}) },
    'POST /authorize/user/bindWX': binding('wx'),
    'POST /authorize/user/bindQQ': binding('qq'),
    'POST /authorize/user/bindApple': binding('apple'),
    'POST /authorize/user/bindInviterId': { auth: true, handle: ({ user, body }) => accounts.bindInviterId(user, body ?? {}) },
    'POST /authorize/user/deactivateAccount': { auth: true, handle: ({ user }) => notices.loginInvalid(accounts.revokeAll(user)) },

    'POST /basic/version/checkUpdate': { handle: () => settings.checkUpdate },
    'POST /basic/upload/file': { auth: true, multipart: true, handle: async ({ body, origin }) => origin + (await uploads.store(body)) },
    'POST /basic/feedback/save': { handle: ({ body }) => void settings.feedback.push(body ?? {}) },

    'GET /writer/sync/pull': {
      auth: true,
      enciphered: true,
      handle: ({ user, query }) => sync.pull(user.uuid, parseLastPulledAt(query.get('last_pulled_at')), settings.pageSize),
    },
    'POST /writer/sync/push': {
      auth: true,
      handle: ({ user, token, query, body }) => {
        sync.push(user.uuid, parseLastPulledAt(query.get('last_pulled_at')), body);
        notices.syncData(user.uuid, token);
        return true;
      },
    },
    'POST /writer/backup/queryBackupList': { auth: true, handle: ({ user, body }) => sync.contentVersions(user.uuid, body ?? {}) },
  };
}
