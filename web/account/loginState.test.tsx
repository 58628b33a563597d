import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { queryStore } from '../foundation/keyValueStore';
import { act, renderHook } from '../foundation/testing/render';
import {
  clearLoginState,
  getToken,
  isLogin,
  setStorageAdapter,
  setToken,
  useCurrentUserInfo,
  useIsLogin,
  useTokenHash,
  useUserInfo,
} from './loginState';

beforeEach(() => setStorageAdapter(queryStore));
afterEach(() => localStorage.clear());

describe('token', () => {
  it.each([
    ['absent', null, false],
    ['empty text', '', false],
    ['a token', 'abc', true],
    ['a token with every kind of character a token carries', 'eyJ0.a-b_c~d+e/f==', true],
    // Texts that a lost value turns into, and texts no bearer token can be: never a login.
    ['the text "null"', 'null', false],
    ['the text "undefined"', 'undefined', false],
    ['a blank', ' ', false],
    ['a line break inside', 'ab\ncd', false],
    ['a non-ASCII character', 'ab令牌', false],
  ])('%s stored means logged in: %j', (_name, stored, loggedIn) => {
    if (stored !== null) localStorage.setItem('ambit\\storage-token-key', stored);
    expect(isLogin()).toBe(loggedIn);
    expect(renderHook(useIsLogin).result.current).toBe(loggedIn);
  });

  it('is stored without change and cleared to empty text', () => {
    setToken('t-1');
    expect(localStorage.getItem('ambit\\storage-token-key')).toBe('t-1');
    setToken(undefined);
    expect(localStorage.getItem('ambit\\storage-token-key')).toBe('');
    expect(getToken()).toBeUndefined();
  });

  it('re-renders login observers on login and logout', () => {
    const { result } = renderHook(useIsLogin);
    act(() => setToken('t-1'));
    expect(result.current).toBe(true);
    act(() => clearLoginState());
    expect(result.current).toBe(false);
  });
});

describe('user record', () => {
  it('round-trips as JSON and keeps its identity until the text changes', () => {
    const { result, rerender } = renderHook(useUserInfo);
    act(() => result.current[1]({ uuid: 'u-1', nickName: '砚舟' }));
    expect(localStorage.getItem('ambit\\storage-user-info')).toBe('{"uuid":"u-1","nickName":"砚舟"}');
    const first = result.current[0];
    rerender();
    expect(result.current[0]).toBe(first);
    act(() => result.current[1](undefined));
    expect(result.current[0]).toBeUndefined();
  });

  it.each(['{"uuid":', 'null', '[]', '"u-1"', '5', 'true'])('reads as no record when its stored text %j is no JSON object', (text) => {
    localStorage.setItem('ambit\\storage-user-info', text);
    setToken('t-1');
    expect(renderHook(useUserInfo).result.current[0]).toBeUndefined();
    expect(renderHook(useCurrentUserInfo).result.current).toBeUndefined();
  });

  it('is current only while a token is stored', () => {
    setToken('t-1');
    localStorage.setItem('ambit\\storage-user-info', '{"uuid":"u-1"}');
    const { result } = renderHook(useCurrentUserInfo);
    expect(result.current).toEqual({ uuid: 'u-1' });
    act(() => setToken(undefined));
    expect(result.current).toBeUndefined();
    expect(localStorage.getItem('ambit\\storage-user-info')).toBe('{"uuid":"u-1"}');
  });

  it('logout clears the token before the record', () => {
    setToken('t-1');
    localStorage.setItem('ambit\\storage-user-info', '{"uuid":"u-1"}');
    const seen: [string | null, string | null][] = [];
    const record = () =>
      seen.push([localStorage.getItem('ambit\\storage-token-key'), localStorage.getItem('ambit\\storage-user-info')]);
    setStorageAdapter({
      ...queryStore,
      setValue: (key, value) => {
        queryStore.setValue(key, value);
        record();
      },
    });
    clearLoginState();
    expect(seen).toEqual([
      ['', '{"uuid":"u-1"}'],
      ['', ''],
    ]);
  });
});

describe('token hash', () => {
  it.each([
    ['no token', undefined, 'd41d8cd98f00b204e9800998ecf8427e'],
    ['a token', 'abc', '900150983cd24fb0d6963f7d28e17f72'],
  ])('with %s is the MD5 of its text', (_name, token, digest) => {
    setToken(token);
    expect(renderHook(useTokenHash).result.current).toBe(digest);
  });
});
