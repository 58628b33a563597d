// One sync run against the stand-in service, through the real API client, on an in-memory
// database of its own per test.
import type { Database } from '@nozbe/watermelondb';
import { hasUnsyncedChanges } from '@nozbe/watermelondb/sync';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../../foundation/testing/waiting';
import { BookRepository, DBManager, Tables } from '../../data';
import { openTestDatabase } from '../../data/testing';
import { setToken } from '../loginState';
import type { SyncPull, SyncPush, SyncTransportResult } from './protocol';
import { PULL_FAILED, PUSH_FAILED, runSync, type SyncRequest } from './runSync';
import { serverBook, type OtherDevice } from './serverTesting';
import {
  deferred,
  logInNewAccount,
  recordSyncStatuses,
  startSyncService,
  syncSettled,
  type Service,
} from './syncTesting';
import { syncPull, syncPush } from './syncTransport';

let service: Service;
let otherDevice: OtherDevice;
let database: Database;

beforeAll(async () => {
  service = await startSyncService();
});
afterAll(() => service.stop());
afterEach(syncSettled);
beforeEach(async () => {
  otherDevice = await logInNewAccount(service);
  database = openTestDatabase();
});

/** A request over the real transport, with spies on both calls. */
function request(overrides: Partial<SyncRequest> = {}) {
  return {
    syncPull: vi.fn<SyncPull>(overrides.syncPull ?? syncPull),
    syncPush: vi.fn<SyncPush>(overrides.syncPush ?? syncPush),
    onContinueSync: vi.fn(),
    database: overrides.database ?? (() => DBManager.database),
  };
}

const FIRST_PULL = 'last_pulled_at=null&schema_version=1&migration=null&paged=true';

async function localBook(id: string) {
  const [book] = await BookRepository.findBookSafelyById(id);
  return book?._raw as Record<string, unknown> | undefined;
}

describe('a sync run', () => {
  it('first pulls from "null" with the fixed query, and pushes nothing when nothing changed locally', async () => {
    await otherDevice.push(Tables.book, [serverBook('b1', { name: '长夜' })]);
    const statuses = recordSyncStatuses();
    const first = request();
    await runSync(first);

    expect(first.syncPull.mock.calls).toEqual([[FIRST_PULL]]);
    expect(first.syncPush).not.toHaveBeenCalled();
    expect(statuses).toEqual(['pulling', 'synced', 'ready']);
    expect(await localBook('b1')).toMatchObject({ name: '长夜', _status: 'synced' });

    const { data } = (await first.syncPull.mock.results[0].value) as SyncTransportResult<{ timestamp: number }>;
    const second = request();
    await runSync(second);
    expect(second.syncPull.mock.calls).toEqual([[FIRST_PULL.replace('null', String(data!.timestamp))]]);
  });

  it('pushes local changes against the timestamp of the same run, and marks them synced', async () => {
    const id = await BookRepository.saveBook({ name: '新书' });
    const statuses = recordSyncStatuses();
    const run = request();
    await runSync(run);

    expect(statuses).toEqual(['pulling', 'pushing', 'synced', 'ready']);
    const { data } = (await run.syncPull.mock.results[0].value) as SyncTransportResult<{ timestamp: number }>;
    expect(run.syncPush).toHaveBeenCalledTimes(1);
    const [pushedAt, changes] = run.syncPush.mock.calls[0];
    expect(pushedAt).toBe(data!.timestamp);
    expect(changes[Tables.book].created).toEqual([expect.objectContaining({ id, name: '新书', _status: 'created' })]);
    expect(await otherDevice.records(Tables.book)).toEqual([expect.objectContaining({ id, name: '新书', parent_id: '1' })]);
    expect(await hasUnsyncedChanges({ database })).toBe(false);
  });

  it('keeps a local name edit and takes the server\'s sort edit of the same book', async () => {
    const id = await BookRepository.saveBook({ name: '初稿' });
    await runSync(request());
    const [onServer] = await otherDevice.records(Tables.book);
    await otherDevice.push(Tables.book, [{ ...onServer, sort: 7 }]);
    await BookRepository.updateBook({ id, name: '定稿' });

    await runSync(request());

    expect(await localBook(id)).toMatchObject({ name: '定稿', sort: 7, _status: 'synced' });
    expect(await otherDevice.records(Tables.book)).toEqual([expect.objectContaining({ id, name: '定稿', sort: 7 })]);
  });

  it('refuses a request for a user who changed during the pull: the push is never sent', async () => {
    await BookRepository.saveBook({ name: '甲的书' });
    let asked = 0;
    const run = request({ database: () => (++asked === 1 ? DBManager.database : null) });
    await expect(runSync(run)).rejects.toThrow(PUSH_FAILED);
    expect(run.syncPush).not.toHaveBeenCalled();
    expect(await otherDevice.records(Tables.book)).toEqual([]);
  });
});

describe('a failed run', () => {
  const offline = '网络不可用';
  const conflict = '服务器有更新的数据，请先同步';
  const pullFails: SyncPull = async () => ({ success: false, message: offline });
  const pullHasNoData: SyncPull = async () => ({ success: true });
  const pushRefused: SyncPush = async () => ({ success: false, message: conflict });
  const pushReplyFalse: SyncPush = async () => ({ success: false });

  it.each([
    { name: 'pull request failed', transport: { syncPull: pullFails }, error: PULL_FAILED, cause: offline, pulled: false },
    { name: 'pull reply without data', transport: { syncPull: pullHasNoData }, error: PULL_FAILED, cause: undefined, pulled: false },
    { name: 'push refused', transport: { syncPush: pushRefused }, error: PUSH_FAILED, cause: conflict, pulled: true },
    { name: 'push reply false', transport: { syncPush: pushReplyFalse }, error: PUSH_FAILED, cause: undefined, pulled: true },
  ])('$name: ends with its error and status, keeps local changes, and the next run recovers', async (failure) => {
    const { transport, error, cause, pulled } = failure;
    await otherDevice.push(Tables.book, [serverBook('remote')]);
    const id = await BookRepository.saveBook({ name: '本地' });
    const statuses = recordSyncStatuses();

    const failing = runSync(request(transport));
    await expect(failing).rejects.toThrow(error);
    await expect(failing).rejects.toHaveProperty('cause', cause);
    expect(statuses).toEqual(pulled ? ['pulling', 'pushing', 'failed', 'ready'] : ['pulling', 'failed', 'ready']);
    expect(Boolean(await localBook('remote'))).toBe(pulled);
    expect(await hasUnsyncedChanges({ database })).toBe(true);

    const next = request();
    await runSync(next);
    expect(next.syncPull.mock.calls[0][0].startsWith('last_pulled_at=null&')).toBe(!pulled);
    expect((await otherDevice.records(Tables.book)).map((book) => book.id).sort()).toEqual([id, 'remote'].sort());
  });

  it('the service refusing the pull of a logged-out page fails the run', async () => {
    const run = request();
    setToken(undefined);
    await expect(runSync(run)).rejects.toThrow(PULL_FAILED);
    const chinese = expect.stringMatching(/[\u4e00-\u9fff]/);
    expect(await run.syncPull.mock.results[0].value).toEqual({ success: false, message: chinese });
  });
});

describe('single flight', () => {
  it('remembers requests made during a run and serves them with one run after it', async () => {
    const held = deferred();
    const slowPull = vi.fn<SyncPull>(async (query) => {
      await held.promise;
      return syncPull(query);
    });
    const first = runSync(request({ syncPull: slowPull }));
    await waitFor(() => expect(slowPull).toHaveBeenCalledTimes(1));

    const later = [request(), request(), request()];
    for (const each of later) await runSync(each);
    held.resolve();
    await first;

    await waitFor(() => expect(later[2].syncPull).toHaveBeenCalledTimes(1));
    expect(later[0].syncPull).not.toHaveBeenCalled();
    expect(later[1].syncPull).not.toHaveBeenCalled();
  });

  it('a request made while a run is finishing still runs', async () => {
    const statuses = recordSyncStatuses();
    const first = runSync(request());
    await waitFor(() => expect(statuses).toContain('synced'));
    const late = request();
    await runSync(late);
    await first;
    await waitFor(() => expect(late.syncPull).toHaveBeenCalledTimes(1));
  });
});

describe('the status key', () => {
  it('is cleared when the driver loads, so a status left by an earlier page does not linger', async () => {
    const { DefaultStore } = await import('../../foundation/keyValueStore');
    DefaultStore.set('sync_status_storage_key', 'pulling');
    vi.resetModules();
    await import('./syncStatus');
    expect(DefaultStore.contains('sync_status_storage_key')).toBe(false);
  });
});
