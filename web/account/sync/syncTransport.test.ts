// The two sync requests against the stand-in service, through the real API client.
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { Tables } from '../../data';
import { apiClient } from '../api/apiClient';
import { emptyChangeSet, serverBook } from './serverTesting';
import { logInNewAccount, startSyncService, type Service } from './syncTesting';
import { syncPull, syncPush } from './syncTransport';

const FIRST_PULL = 'last_pulled_at=null&schema_version=1&migration=null&paged=true';
const emptyChanges = emptyChangeSet();

let service: Service;
beforeAll(async () => {
  service = await startSyncService();
});
afterAll(() => service.stop());

describe('sync requests', () => {
  it('pull and push with the long sync time-out, and resolve what the service answered', async () => {
    await logInNewAccount(service);
    const get = vi.spyOn(apiClient, 'get');
    const post = vi.spyOn(apiClient, 'post');

    const pulled = await syncPull(FIRST_PULL);
    expect(pulled).toEqual({ success: true, data: expect.objectContaining({ timestamp: expect.any(Number) }) });
    expect(get).toHaveBeenCalledWith(`/writer/sync/pull?${FIRST_PULL}`, { timeout: 600_000 });

    const timestamp = pulled.data!.timestamp;
    expect(await syncPush(timestamp, emptyChanges)).toEqual({ success: true });
    expect(post).toHaveBeenCalledWith(`/writer/sync/push?last_pulled_at=${timestamp}`, emptyChanges, { timeout: 600_000 });
  });

  it('resolve the service\'s refusal as a failure with its message, never rejecting', async () => {
    const otherDevice = await logInNewAccount(service);
    const { data } = await syncPull(FIRST_PULL);
    await otherDevice.push(Tables.book, [serverBook('newer')]);

    // The other device wrote after this pull: the service refuses a push over it.
    expect(await syncPush(data!.timestamp, emptyChanges)).toEqual({ success: false, message: '服务器有更新的数据，请先同步' });
  });

  it.each([null, false, 0, ''])('count a push reply whose data is %j as failed, with no message', async (data) => {
    vi.spyOn(apiClient, 'post').mockResolvedValue(data);
    expect(await syncPush(1, emptyChanges)).toEqual({ success: false });
  });
});
