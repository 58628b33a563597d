// The login state of the whole program: one stored token (logged in exactly while it is non-empty)
// and the user's account record beside it as JSON. Both live behind a small storage adapter that
// the API provider installs on its first render.
import MD5 from 'crypto-js/md5';
import { useCallback, useMemo } from 'react';
import { decodeObject } from '../foundation/keyValueStore';

/** Reads and writes of stored text; empty text counts as absent. */
export interface StorageAdapter {
  getValue(key: string): string | undefined;
  setValue(key: string, value: string | undefined | null): void;
  useValue(key: string): [string | undefined, (value: string | undefined | null) => void];
}

const TOKEN_KEY = 'storage-token-key';
const USER_INFO_KEY = 'storage-user-info';

export const Gender = { MALE: 0, FEMALE: 1, SECRET: 99 } as const;
export type Gender = (typeof Gender)[keyof typeof Gender];

export const AgeGroup = { SIXTIES: 0, SEVENTIES: 1, EIGHTIES: 2, NINETIES: 3, ZEROS: 4, TENS: 5, SECRET: 99 } as const;
export type AgeGroup = (typeof AgeGroup)[keyof typeof AgeGroup];

/** The account record as the service returns it; any field may be missing. */
export interface UserInfo {
  uuid?: string;
  nickName?: string;
  avatar?: string;
  /** The service sends null for an account without a number yet. */
  cornetId?: number | null;
  email?: string;
  gender?: Gender;
  age?: AgeGroup;
  intro?: string;
  inviterId?: string;
  inviteCount?: number;
  wxNickName?: string;
  qqNickName?: string;
  unionIdWx?: string;
  unionIdQq?: string;
  unionIdApple?: string;
  createTime?: string;
}

let adapter: StorageAdapter | undefined;

export function setStorageAdapter(next: StorageAdapter): void {
  adapter = next;
}

function store(): StorageAdapter {
  if (!adapter) throw new Error('the login-state store is read before the API provider installed it');
  return adapter;
}

/**
 * The stored text when it can be a token: the service's tokens travel as bearer credentials, so
 * they are visible ASCII without blanks. "null" and "undefined" are what a lost value becomes when
 * written as text; like anything else a token cannot be, they count as no token.
 */
function tokenIn(text: string | undefined): string | undefined {
  if (text === undefined || text === 'null' || text === 'undefined') return undefined;
  return /^[\x21-\x7e]+$/.test(text) ? text : undefined;
}

export function getToken(): string | undefined {
  return tokenIn(store().getValue(TOKEN_KEY));
}

export function setToken(token?: string | null): void {
  store().setValue(TOKEN_KEY, token);
}

export function isLogin(): boolean {
  return getToken() !== undefined;
}

export function useToken(): [string | undefined, (value: string | undefined | null) => void] {
  const [text, setText] = store().useValue(TOKEN_KEY);
  return [tokenIn(text), setText];
}

export function useIsLogin(): boolean {
  const [token] = useToken();
  return token !== undefined;
}

/** The account number as the digits a writer sees; "" when the record has none. */
export function accountNumber(user: UserInfo | undefined): string {
  const number = user?.cornetId;
  return typeof number === 'number' || typeof number === 'string' ? String(number) : '';
}

export function clearUserInfo(): void {
  store().setValue(USER_INFO_KEY, undefined);
}

/** The local logout: the token goes first, so login observers react before the record disappears. */
export function clearLoginState(): void {
  setToken(undefined);
  clearUserInfo();
}

/** The record in the stored text; JSON that is not an object (a list, a number, a text) is none. */
function recordIn(text: string | undefined): UserInfo | undefined {
  const value = decodeObject<unknown>(text);
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as UserInfo) : undefined;
}

export function useUserInfo(): [UserInfo | undefined, (info?: UserInfo | null) => void] {
  const [text, setText] = store().useValue(USER_INFO_KEY);
  // Parsed once per stored text, so the record keeps its identity between renders; a damaged text
  // reads as no record instead of failing every screen that shows the user.
  const info = useMemo(() => recordIn(text), [text]);
  const setInfo = useCallback((next?: UserInfo | null) => setText(next ? JSON.stringify(next) : undefined), [setText]);
  return [info, setInfo];
}

/**
 * The id of the user whose database the page opens, read straight from `storage` outside any render:
 * the stored record's while logged in, nothing otherwise (as `useCurrentUserInfo` gives it).
 */
export function storedUserId(storage: Pick<StorageAdapter, 'getValue'>): string | undefined {
  if (tokenIn(storage.getValue(TOKEN_KEY)) === undefined) return undefined;
  return recordIn(storage.getValue(USER_INFO_KEY))?.uuid;
}

/** The stored record while logged in; a record left behind after logout does not count. */
export function useCurrentUserInfo(): UserInfo | undefined {
  const isLoggedIn = useIsLogin();
  const [info] = useUserInfo();
  return isLoggedIn ? info : undefined;
}

/** MD5 of the token text (of "" when logged out), as 32 lower-case hexadecimal digits. */
export function useTokenHash(): string {
  const [token] = useToken();
  return useMemo(() => MD5(token ?? '').toString(), [token]);
}
