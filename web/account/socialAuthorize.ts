// Completing a WeChat or QQ login or binding that comes back from the provider. On the desktop the
// provider sends the browser to the online edition's desktop callback page, which hands the address
// back to the program as a deep link; the web edition gets the callback address as its own page
// address. The code and token in those addresses are never logged.
import { useCallback, useEffect, useRef } from 'react';
import { Toast } from '../design';
import { AppConfig } from '../shell/appConfig';
import { DeviceInfo } from '../shell/deviceInfo';
import { isDesktopApp } from '../shell/host';
import { KeyValueStore } from '../foundation/keyValueStore';
import { Router } from '../shell/router';
import { Social } from '../shell/social';
import { SocialState } from '../shell/socialState';
import { StorageKeys } from '../shell/storageKeys';
import type { ApiFailure } from './api/failure';
import { useLoginByQQ, useLoginByWX } from './api/loginHooks';
import { useBindQQ, useBindWX } from './api/userHooks';
import { useIsLogin } from './loginState';

/** The link scheme that starts or reaches the desktop program. */
const desktopLinkPrefix = 'quarn://social?redirectUrl=';

const isDesktopRedirect = (address?: string | null) => !!address?.startsWith(AppConfig.DESKTOP_SOCIAL_REDIRECT_URI);
const isWebRedirect = (address?: string | null) => !!address?.startsWith(AppConfig.SOCIAL_REDIRECT_URI);

/** The fields of a callback address: the first "#" is dropped, the query is what follows the first "?". */
function callbackFields(address: string) {
  const text = address.replace('#', '');
  const query = text.indexOf('?');
  const fields = new URLSearchParams(query < 0 ? '' : text.slice(query + 1));
  return {
    state: fields.get('state') ?? undefined,
    code: fields.get('code') ?? undefined,
    accessToken: fields.get('access_token') ?? undefined,
  };
}

/** The callback address inside a deep link, or undefined for a link that is not one. */
function redirectUrlOf(link: string): string | undefined {
  try {
    return new URL(link).searchParams.get('redirectUrl') ?? undefined;
  } catch {
    return undefined;
  }
}

/**
 * A deep link's callback is taken only when it is the desktop callback address and carries a state
 * this program issued and has not seen come back yet.
 */
function trustedDesktopCallback(link: string): string | undefined {
  const address = redirectUrlOf(link);
  if (!isDesktopRedirect(address)) return undefined;
  return SocialState.consume(callbackFields(address!).state) ? address : undefined;
}

/** As a web page the result is announced on the next start of the online edition. */
function finish(isBinding: boolean): void {
  Toast.success(isBinding ? '绑定成功！' : '登陆成功！');
  if (!isDesktopApp()) {
    KeyValueStore.set(StorageKeys.socialRedirectType, isBinding);
    window.location.href = AppConfig.ONLINE_URI;
  } else if (isBinding) {
    Router.goBack();
  } else {
    Router.goBack(true);
  }
}

const showFailure = (error: ApiFailure) => Toast.error(error.statusText);

export function useAuthorize() {
  const isLogin = useIsLogin();
  const requests = { loginWX: useLoginByWX(), bindWX: useBindWX(), loginQQ: useLoginByQQ(), bindQQ: useBindQQ() };
  const isPending = Object.values(requests).some((request) => request.isPending);

  const current = useRef({ isLogin, requests });
  current.current = { isLogin, requests };
  // Set from the moment a request is sent, before any re-render reports it pending.
  const sending = useRef(false);

  /** Sends the callback's request; true when the address was no callback and may go on loading. */
  const authorize = useCallback((address: string): boolean => {
    if (sending.current) return false;
    const { state = '', code, accessToken } = callbackFields(address);
    const isWX = state.includes('wx') && code !== undefined;
    const isQQ = state.includes('qq') && accessToken !== undefined;
    if (!isWX && !isQQ) return true;
    const isBinding = !state.includes('login');
    if (!isBinding && current.current.isLogin) return false;

    const { loginWX, bindWX, loginQQ, bindQQ } = current.current.requests;
    const steps = {
      onSuccess: () => finish(isBinding),
      onError: showFailure,
      onSettled: () => (sending.current = false),
    };
    sending.current = true;
    if (isWX) {
      const body = { appId: AppConfig.WEB_WX_APPID, code: code!, platform: 'web' as const };
      if (isBinding) bindWX.mutate(body, steps);
      else loginWX.mutate({ ...body, deviceInfo: DeviceInfo.getDeviceInfo() }, steps);
    } else {
      const body = { appId: AppConfig.WEB_QQ_APPID, accessToken: accessToken! };
      if (isBinding) bindQQ.mutate(body, steps);
      else loginQQ.mutate({ ...body, deviceInfo: DeviceInfo.getDeviceInfo() }, steps);
    }
    return false;
  }, []);

  return { isPending, authorize };
}

/** The root navigator's start-up hook: completes social logins that come back to this page. */
export function useInitAuthorize(): { isSocialRedirect: boolean } {
  const href = typeof window === 'undefined' ? undefined : window.location.href;
  const isSocialRedirect = isDesktopRedirect(href) || isWebRedirect(href);
  const { authorize } = useAuthorize();

  Social.useDeepLinkOpenUrl((links) => {
    const address = links.length > 0 ? trustedDesktopCallback(links[0]) : undefined;
    if (address) authorize(address);
  });

  useEffect(() => {
    // The page's own address: the web edition's callback, or the desktop callback page, which
    // hands the address on to the installed program.
    if (isWebRedirect(href)) authorize(href!);
    else if (isDesktopRedirect(href)) window.location.href = desktopLinkPrefix + encodeURIComponent(href!);

    if (KeyValueStore.contains(StorageKeys.socialRedirectType)) {
      // Only "true" and "false" are results; any other stored text announces nothing.
      const isBinding = KeyValueStore.getBoolean(StorageKeys.socialRedirectType);
      if (isBinding === true) {
        Router.openSetting('Account');
        Toast.success('绑定成功！');
      } else if (isBinding === false) {
        Toast.success('登陆成功！');
      }
      KeyValueStore.remove(StorageKeys.socialRedirectType);
    }
  }, []);

  return { isSocialRedirect };
}
