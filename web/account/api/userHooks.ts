// The account record and the requests that change it. Every change refetches the record (and waits
// for it), so each screen that shows the user sees the change.
import { useQuery, useQueryClient } from '@tanstack/react-query';
import { isEqual } from 'lodash';
import { useEffect } from 'react';
import { clearLoginState, useToken, useUserInfo, type AgeGroup, type Gender, type UserInfo } from '../loginState';
import { apiClient } from './apiClient';
import { ApiPaths } from './apiPaths';
import type { LoginDeviceItem } from './apiTypes';
import { usePostMutation } from './postMutation';

export interface UpdateUserInfoBody {
  nickName?: string;
  gender?: Gender;
  age?: AgeGroup;
  intro?: string;
  /** Only when a new picture was uploaded just before: the upload's URL. */
  avatar?: string;
}

export interface UpdatePasswordBody {
  /** The code sent to the current e-mail address. */
  code: string;
  password: string;
}

export interface BindEmailBody {
  /** The code sent to the current address; absent on a first binding. */
  code?: string;
  bindEmail: string;
  /** The code sent to the new address. */
  bindCode: string;
}

export interface BindQQBody {
  appId: string;
  accessToken: string;
}

export interface BindWXBody {
  appId: string;
  code: string;
  platform: 'web';
}

export interface BindInviterIdBody {
  /** The inviter's 6-digit account number. */
  inviterId: string;
}

/** Fetches the account record while logged in, keeps the stored copy equal to it, returns the stored one. */
export function useQueryUserInfo(): UserInfo | undefined {
  const [token] = useToken();
  const [stored, setStored] = useUserInfo();
  const { data } = useQuery({
    queryKey: [ApiPaths.queryUserInfoPath, token],
    queryFn: () => apiClient.get<UserInfo>(ApiPaths.queryUserInfoPath),
    enabled: token !== undefined,
  });
  useEffect(() => {
    if (data && !isEqual(data, stored)) setStored(data);
  }, [data, stored, setStored]);
  return stored;
}

export function useLoginDevices() {
  const [token] = useToken();
  return useQuery({
    queryKey: [ApiPaths.loginDevicesPath, token],
    queryFn: () => apiClient.get<LoginDeviceItem[]>(ApiPaths.loginDevicesPath),
    enabled: token !== undefined,
  });
}

/** A change of the account that refetches the record before the caller's success step. */
function useUserChange<TBody>(path: string) {
  const queryClient = useQueryClient();
  return usePostMutation<unknown, TBody>(path, {
    onSuccess: () => queryClient.invalidateQueries({ queryKey: [ApiPaths.queryUserInfoPath] }),
    // Binding bodies carry codes: they leave the cache as soon as no screen shows the request.
    gcTime: 0,
  });
}

export const useUpdateUserInfo = () => useUserChange<UpdateUserInfoBody>(ApiPaths.updateUserInfoPath);
export const useBindEmail = () => useUserChange<BindEmailBody>(ApiPaths.bindEmailPath);
/** Binds with a body; called without one, unbinds. */
export const useBindQQ = () => useUserChange<BindQQBody | void>(ApiPaths.bindQQPath);
/** Binds with a body; called without one, unbinds. */
export const useBindWX = () => useUserChange<BindWXBody | void>(ApiPaths.bindWXPath);
/** Unbinds; the program never binds an Apple account. */
export const useBindApple = () => useUserChange<void>(ApiPaths.bindApplePath);
export const useBindInviterId = () => useUserChange<BindInviterIdBody>(ApiPaths.bindInviterIdPath);

/** A changed password ends every login, this one included. */
export const useUpdatePassword = () =>
  usePostMutation<unknown, UpdatePasswordBody>(ApiPaths.updatePasswordPath, { onSuccess: () => clearLoginState(), gcTime: 0 });

export const useDeactivateAccount = () => usePostMutation(ApiPaths.deactivateAccountPath);
