import { afterEach, describe, expect, it } from 'vitest';
import { deviceInfo } from '../../../devservice/testSupport';
import { act } from '../../foundation/testing/render';
import { getToken, isLogin, setToken } from '../loginState';
import { apiClient, setBaseURL } from './apiClient';
import type { ApiFailure } from './failure';
import { ApiPaths } from './apiPaths';
import { useLoginByCode, useLogout } from './loginHooks';
import { startTestServers } from './testing/testServers';
import { renderWithQueries } from './testing/renderWithQueries';
import { useUpdatePassword } from './userHooks';

const servers = startTestServers({ service: true });
afterEach(() => localStorage.clear());

it('a code login stores the token before the caller’s success step runs', async () => {
  setBaseURL(servers.service.url);
  await apiClient.post(ApiPaths.loginSendCodePath, { account: 'hooks@example.com' });
  const { result, settled } = renderWithQueries(useLoginByCode);
  let loggedInOnSuccess: boolean | undefined;
  act(() =>
    result.current.mutate(
      { account: 'hooks@example.com', code: servers.service.codeFor('hooks@example.com')!, deviceInfo },
      { onSuccess: (token) => (loggedInOnSuccess = isLogin() && getToken() === token) },
    ),
  );
  await settled();
  expect(loggedInOnSuccess).toBe(true);
});

type EndsLogin = () => {
  mutate(body: never, callbacks: { onSuccess: () => void; onError: (failure: ApiFailure) => void }): void;
};

describe('local logout', () => {
  it.each<[string, EndsLogin, unknown, { status: number; message?: string }]>([
    ['logout that succeeds', useLogout, undefined, { status: 200 }],
    ['logout that fails', useLogout, undefined, { status: 500, message: '服务异常' }],
    ['password change', useUpdatePassword, { code: '123456', password: 'Secret123' }, { status: 200 }],
  ])('follows a %s', async (_name, useHook, variables, body) => {
    setBaseURL(servers.scripted.url);
    servers.scripted.reply({ body });
    setToken('t-1');
    localStorage.setItem('ambit\\storage-user-info', '{"uuid":"u-1"}');
    const { result, settled } = renderWithQueries(useHook);
    const outcome: string[] = [];
    act(() =>
      result.current.mutate(variables as never, {
        onSuccess: () => outcome.push(`success, logged in: ${isLogin()}`),
        onError: (failure) => outcome.push(`${failure.statusText}, logged in: ${isLogin()}`),
      }),
    );
    await settled();
    expect(outcome).toEqual([body.status === 200 ? 'success, logged in: false' : '服务异常, logged in: false']);
    expect(localStorage.getItem('ambit\\storage-user-info')).toBe('');
  });
});
