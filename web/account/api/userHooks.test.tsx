import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { KeyValueStore } from '../../foundation/keyValueStore';
import { act } from '../../foundation/testing/render';
import { getToken, setToken } from '../loginState';
import { apiClient, setBaseURL } from './apiClient';
import { ApiPaths } from './apiPaths';
import { startTestServers } from './testing/testServers';
import { renderWithQueries } from './testing/renderWithQueries';
import { useBindQQ, useQueryUserInfo, useUpdateUserInfo } from './userHooks';

const servers = startTestServers({ service: true });
afterEach(() => localStorage.clear());

const storedRecord = () => localStorage.getItem('ambit\\storage-user-info');

/** Counts writes of the stored user record. */
function countRecordWrites() {
  const writes = { count: 0 };
  const stop = KeyValueStore.addOnValueChangedListener('storage-user-info', () => (writes.count += 1));
  return { writes, stop };
}

describe('with a login on the stand-in service', () => {
  beforeEach(async () => {
    setBaseURL(servers.service.url);
    const email = `user-${Math.random().toString(36).slice(2)}@example.com`;
    await apiClient.post(ApiPaths.loginSendCodePath, { account: email });
    await apiClient.post(ApiPaths.loginByCodePath, { account: email, code: servers.service.codeFor(email), deviceInfo: {} });
  });

  it('stores the fetched record when it differs from the stored one, and only then', async () => {
    localStorage.setItem('ambit\\storage-user-info', '{"uuid":"someone-else"}');
    const first = renderWithQueries(useQueryUserInfo);
    await first.settled();
    const fetched = await apiClient.get(ApiPaths.queryUserInfoPath);
    expect(first.result.current).toEqual(fetched);
    expect(JSON.parse(storedRecord()!)).toEqual(fetched);

    const { writes, stop } = countRecordWrites();
    const second = renderWithQueries(useQueryUserInfo);
    await second.settled();
    stop();
    expect(writes.count).toBe(0);
  });

  it('refetches the record before the caller’s success step after a profile change', async () => {
    const { result, client, settled } = renderWithQueries(() => ({
      info: useQueryUserInfo(),
      update: useUpdateUserInfo(),
    }));
    await settled();
    let fetchedOnSuccess: unknown;
    act(() =>
      result.current.update.mutate(
        { nickName: '新笔名' },
        { onSuccess: () => (fetchedOnSuccess = client.getQueryData([ApiPaths.queryUserInfoPath, getToken()])) },
      ),
    );
    await settled();
    expect(fetchedOnSuccess).toMatchObject({ nickName: '新笔名' });
    expect(result.current.info).toMatchObject({ nickName: '新笔名' });
  });
});

it('fetches nothing while logged out', async () => {
  setBaseURL(servers.scripted.url);
  servers.scripted.requests.length = 0;
  const { result, settled } = renderWithQueries(useQueryUserInfo);
  await settled();
  expect(result.current).toBeUndefined();
  expect(servers.scripted.requests).toEqual([]);
});

it('unbinds with a POST without a body, then refetches the record', async () => {
  setBaseURL(servers.scripted.url);
  setToken('t-1');
  servers.scripted.requests.length = 0;
  servers.scripted.reply(({ method }) => ({ body: { status: 200, data: method === 'GET' ? { uuid: 'u-1' } : null } }));
  const { result, settled } = renderWithQueries(() => ({ info: useQueryUserInfo(), unbind: useBindQQ() }));
  await settled();
  act(() => result.current.unbind.mutate());
  await settled();
  expect(servers.scripted.requests.map(({ method, url, body }) => [method, url, body])).toEqual([
    ['GET', ApiPaths.queryUserInfoPath, ''],
    ['POST', ApiPaths.bindQQPath, ''],
    ['GET', ApiPaths.queryUserInfoPath, ''],
  ]);
});
