// Sending a verification code and the 60-second wait before the next one may be asked for.
import { useState } from 'react';
import { Hooks } from '../shell/hooks';
import { ApiPaths } from './api/apiPaths';
import type { ApiFailure } from './api/failure';
import { useSendCode, type SendCodePath } from './api/loginHooks';

export const VerificationCodeType = { Login: 0, UpdatePassword: 1, UpdateEmail: 2, BindEmail: 3 } as const;
export type VerificationCodeType = (typeof VerificationCodeType)[keyof typeof VerificationCodeType];

const codePaths: Record<VerificationCodeType, SendCodePath> = {
  [VerificationCodeType.Login]: ApiPaths.loginSendCodePath,
  [VerificationCodeType.UpdatePassword]: ApiPaths.sendUpdatePasswordCodePath,
  [VerificationCodeType.UpdateEmail]: ApiPaths.sendUpdateEmailCodePath,
  [VerificationCodeType.BindEmail]: ApiPaths.sendBindEmailCodePath,
};

export const COUNTDOWN_SECONDS = 60;
export const COUNTDOWN_TICK_MS = 1000;

/** The code button's label: the seconds left while counting, else whether a code was sent before. */
export function codeButtonText(ticking: boolean, seconds: number, firstSend: boolean): string {
  if (ticking) return `剩余(${seconds}s)`;
  return firstSend ? '验证码' : '重新获取';
}

export interface VerificationCodeOptions {
  type: VerificationCodeType;
  onSuccess?: () => void;
  onError?: (failure: ApiFailure) => void;
}

export function useVerificationCode({ type, onSuccess, onError }: VerificationCodeOptions) {
  const [seconds, setSeconds] = useState(COUNTDOWN_SECONDS);
  const [ticking, setTicking] = useState(false);
  const [firstSend, setFirstSend] = useState(true);
  const request = useSendCode(codePaths[type]);

  Hooks.useInterval(
    () => {
      if (seconds <= 1) setTicking(false);
      setSeconds((value) => value - 1);
    },
    ticking ? COUNTDOWN_TICK_MS : undefined,
  );

  const sendCode = (account: string) =>
    request.mutate(
      { account },
      {
        onSuccess: () => {
          setFirstSend(false);
          setSeconds(COUNTDOWN_SECONDS);
          setTicking(true);
          onSuccess?.();
        },
        onError: (failure) => onError?.(failure),
      },
    );

  return {
    sendCode,
    isPending: request.isPending,
    enabled: !ticking && !request.isPending,
    text: codeButtonText(ticking, seconds, firstSend),
  };
}
