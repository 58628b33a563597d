import { beforeAll, expect, it } from 'vitest';
import { act } from '../../foundation/testing/render';
import { setToken } from '../loginState';
import { setBaseURL } from './apiClient';
import { useQueryBackupList } from './backupHooks';
import { renderWithQueries } from './testing/renderWithQueries';
import { startTestServers } from './testing/testServers';

const servers = startTestServers();
beforeAll(() => {
  setBaseURL(servers.scripted.url);
});

it('pages through the versions from each page’s nextId until there is none', async () => {
  setToken('t-1');
  const pages: Record<string, object> = {
    first: { list: [{ createTime: '2026-01-02', content: '第二版' }], nextId: 'v1' },
    v1: { list: [{ createTime: '2026-01-01', content: '第一版' }], nextId: null },
  };
  servers.scripted.reply(({ body }) => ({ body: { status: 200, data: pages[JSON.parse(body).lastId ?? 'first'] } }));
  const { result, settled } = renderWithQueries(() => useQueryBackupList({ recordId: 'c-1', limit: 10 }));
  await settled();
  expect(result.current).toMatchObject({ status: 'success', hasNextPage: true });
  act(() => void result.current.fetchNextPage());
  await settled();

  expect(servers.scripted.requests.map(({ body }) => JSON.parse(body))).toEqual([
    { recordId: 'c-1', limit: 10 },
    { recordId: 'c-1', limit: 10, lastId: 'v1' },
  ]);
  expect(result.current.data?.pages.flatMap((page) => page?.list.map((version) => version.content))).toEqual([
    '第二版',
    '第一版',
  ]);
  expect(result.current.hasNextPage).toBe(false);
});
