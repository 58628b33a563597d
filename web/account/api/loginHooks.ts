// Logging in and out. A login reply's data is the new token; it is stored before the caller's own
// success step runs, so the screen already sees the user as logged in.
import type { DeviceInfoRecord } from '../../shell/deviceInfo';
import { clearLoginState, setToken } from '../loginState';
import { ApiPaths } from './apiPaths';
import { usePostMutation } from './postMutation';

export interface LoginByWXBody {
  appId: string;
  /** The WeChat authorisation code. */
  code: string;
  platform: 'web';
  deviceInfo: DeviceInfoRecord;
}

export interface LoginByQQBody {
  appId: string;
  accessToken: string;
  deviceInfo: DeviceInfoRecord;
}

export interface LoginByPasswordBody {
  /** The e-mail address or the account number. */
  account: string;
  password: string;
  deviceInfo: DeviceInfoRecord;
}

export interface LoginByCodeBody {
  /** An e-mail address. */
  account: string;
  code: string;
  deviceInfo: DeviceInfoRecord;
}

export interface SendCodeBody {
  /** The e-mail address the code goes to. */
  account: string;
}

export type SendCodePath =
  | typeof ApiPaths.loginSendCodePath
  | typeof ApiPaths.sendUpdatePasswordCodePath
  | typeof ApiPaths.sendUpdateEmailCodePath
  | typeof ApiPaths.sendBindEmailCodePath;

// Bodies holding a password or a code leave the mutation cache as soon as no screen shows the request.
const useLogin = <TBody>(path: string) =>
  usePostMutation<string, TBody>(path, { onSuccess: (token) => setToken(token), gcTime: 0 });

export const useLoginByWX = () => useLogin<LoginByWXBody>(ApiPaths.loginByWXPath);
export const useLoginByQQ = () => useLogin<LoginByQQBody>(ApiPaths.loginByQQPath);
export const useLoginByPassword = () => useLogin<LoginByPasswordBody>(ApiPaths.loginByPasswordPath);
export const useLoginByCode = () => useLogin<LoginByCodeBody>(ApiPaths.loginByCodePath);

/** Sends a verification code through one of the code paths. */
export const useSendCode = (path: SendCodePath) => usePostMutation<unknown, SendCodeBody>(path, { gcTime: 0 });

/** Ends the login on the service; locally it ends whether or not the request succeeds. */
export const useLogout = () => usePostMutation(ApiPaths.logoutPath, { onSettled: () => clearLoginState() });
