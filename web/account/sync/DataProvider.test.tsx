// The data provider as the app root mounts it: it opens the user's database, and its sync
// controller decides when to sync, against the stand-in service through the real API client.
import { useDatabase } from '@nozbe/watermelondb/react';
import { createRef, type ReactNode } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { BookRepository, DBManager, Tables, type BookModel } from '../../data';
import { act, render, waitFor } from '../../foundation/testing/render';
import { isLogin, setToken } from '../loginState';
import { DataProvider } from './DataProvider';
import type { SyncPull, SyncPush } from './protocol';
import { PUSH_FAILED } from './runSync';
import { serverBook, type OtherDevice } from './serverTesting';
import type { SyncHandle } from './SyncController';
import { deferred, logInNewAccount, startSyncService, syncSettled, type Service } from './syncTesting';
import { syncPull, syncPush } from './syncTransport';

let service: Service;
let otherDevice: OtherDevice;
let users = 0;
let userId: string;

beforeAll(async () => {
  service = await startSyncService(2);
});
afterAll(() => service.stop());
beforeEach(async () => {
  otherDevice = await logInNewAccount(service);
  users += 1;
  userId = `user-${users}`;
});
afterEach(async () => {
  vi.useRealTimers();
  await syncSettled();
});

interface MountOptions {
  userId?: string;
  isLogin?: () => boolean;
  syncPull?: SyncPull;
  syncPush?: SyncPush;
  children?: ReactNode;
}

/** Mounts the provider; the spies record every request it makes. */
function mount(options: MountOptions = {}) {
  const props = { userId, isLogin, syncPull, syncPush, ...options };
  const pull = vi.fn<SyncPull>(props.syncPull);
  const push = vi.fn<SyncPush>(props.syncPush);
  const ref = createRef<SyncHandle>();
  const tree = (next: MountOptions) => (
    <DataProvider ref={ref} setGenerator={generateId} {...props} {...next} syncPull={pull} syncPush={push} />
  );
  const view = render(tree({}));
  return { pull, push, ref, rerender: (next: MountOptions) => view.rerender(tree(next)) };
}

let ids = 0;
const generateId = () => `record-${++ids}`;

const pulledFrom = (pull: ReturnType<typeof vi.fn<SyncPull>>) =>
  pull.mock.calls.map(([query]) => query.match(/^last_pulled_at=([^&]*)&/)![1]);

const localBookIds = async () => (await BookRepository.findBooks()).map((book) => book.id).sort();

describe('when the provider syncs', () => {
  it('pulls a new login\'s data page by page, following each continuation once', async () => {
    const books = ['b1', 'b2', 'b3', 'b4', 'b5'].map((id, sort) => serverBook(id, { sort }));
    await otherDevice.push(Tables.book, books);

    const { pull } = mount();
    await waitFor(async () => expect(await localBookIds()).toEqual(['b1', 'b2', 'b3', 'b4', 'b5']));
    await syncSettled();

    // Three pages of at most two records; each page's timestamp starts the next pull.
    const pages = await Promise.all(pull.mock.results.map((result) => result.value));
    expect(pages.slice(0, 3).map((page) => page.data.continueSync)).toEqual([true, true, false]);
    const from = pulledFrom(pull);
    expect(from.slice(0, 3)).toEqual(['null', String(pages[0].data.timestamp), String(pages[1].data.timestamp)]);
    // The pages' own writes asked for a sync; one more pull serves them, and then it stops.
    expect(from.slice(3)).toEqual([String(pages[2].data.timestamp)]);
  });

  it('stops when a continuation repeats the timestamp it already followed', async () => {
    const stuck: SyncPull = async () => ({
      success: true,
      data: { changes: {}, timestamp: 1_700_000_000_000, continueSync: true },
    });
    const { pull } = mount({ syncPull: stuck });
    await waitFor(() => expect(pull).toHaveBeenCalled());
    await syncSettled();
    expect(pulledFrom(pull)).toEqual(['null', '1700000000000']);
  });

  it('pulls a change announced during a run without waiting for a local change', async () => {
    let hold: { answered: ReturnType<typeof deferred>; release: ReturnType<typeof deferred> } | undefined;
    const { ref } = mount({
      syncPull: async (query) => {
        const reply = await syncPull(query);
        if (hold) {
          hold.answered.resolve();
          await hold.release.promise;
        }
        return reply;
      },
    });
    await syncSettled();

    // The broker asks for a run; while its pull is answered but not yet applied, another
    // device writes and the broker asks again.
    hold = { answered: deferred(), release: deferred() };
    ref.current!.sync();
    await hold.answered.promise;
    await otherDevice.push(Tables.book, [serverBook('announced')]);
    ref.current!.sync();
    hold.release.resolve();

    await waitFor(async () => expect(await localBookIds()).toEqual(['announced']));
  });

  it('sends changes left unsynced by a failed push at the next timer check', async () => {
    vi.useFakeTimers({ toFake: ['setInterval'] });
    let refuse = true;
    const { push } = mount({
      syncPush: async (lastPulledAt, changes) => (refuse ? { success: false } : syncPush(lastPulledAt, changes)),
    });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await act(() => BookRepository.saveBook({ name: '待同步' }));
    await waitFor(() => expect(push).toHaveBeenCalled());
    await syncSettled();
    expect(await otherDevice.records(Tables.book)).toEqual([]);
    // The failure reaches only the console.
    expect(warn).toHaveBeenCalledWith('sync failed:', expect.objectContaining({ message: PUSH_FAILED }));

    refuse = false;
    const attempts = push.mock.calls.length;
    await act(() => vi.advanceTimersByTime(10_000));
    await waitFor(() => expect(push.mock.calls.length).toBe(attempts + 1));
    await syncSettled();
    expect(await otherDevice.records(Tables.book)).toEqual([expect.objectContaining({ name: '待同步' })]);
  });

  it('gives new records ids from the generator it was handed', async () => {
    mount();
    const id = await act(() => BookRepository.saveBook({ name: '编号' }));
    expect(id).toBe(`record-${ids}`);
  });
});

describe('when the provider does not sync', () => {
  it.each([
    { name: 'logged out', login: false, user: false },
    { name: 'token stored but the user not known yet', login: true, user: false },
    { name: 'a user record left behind after logout', login: false, user: true },
  ])('$name: no trigger makes a request', async ({ login, user }) => {
    vi.useFakeTimers({ toFake: ['setInterval'] });
    if (!login) setToken(undefined);
    const { pull, push, ref } = mount({ userId: user ? userId : undefined });

    await act(() => BookRepository.saveBook({ name: '离线' }));
    ref.current!.sync();
    await act(() => vi.advanceTimersByTime(30_000));
    await syncSettled();
    expect(pull).not.toHaveBeenCalled();
    expect(push).not.toHaveBeenCalled();
  });

  it('leaves the logged-out database alone after login until the user\'s own database is open', async () => {
    const { pull, rerender } = mount({ userId: undefined });
    const loggedOut = DBManager.database;
    await act(() => BookRepository.saveBook({ name: '未登录时写的' }));
    await syncSettled();
    expect(pull).not.toHaveBeenCalled();

    rerender({ userId });
    await waitFor(() => expect(pull).toHaveBeenCalled());
    await syncSettled();
    expect(DBManager.database).not.toBe(loggedOut);
    expect(await otherDevice.records(Tables.book)).toEqual([]);
  });
});

describe('the provided database', () => {
  it('is the given user\'s, and follows a change of user', async () => {
    let provided: unknown;
    function Probe() {
      provided = useDatabase();
      return null;
    }
    const { rerender } = mount({ children: <Probe /> });
    expect(provided).toBe(DBManager.database);
    expect(DBManager._userId).toBe(userId);

    const first = provided;
    rerender({ userId: `${userId}-other`, children: <Probe /> });
    await waitFor(() => expect(provided).not.toBe(first));
    expect(provided).toBe(DBManager.database);
    expect(DBManager._userId).toBe(`${userId}-other`);
  });

  it('stays the leaving user\'s until what holds that user\'s work has stored it and let go', async () => {
    const { rerender } = mount();
    const leaving = DBManager.database;
    const asked = deferred();
    const letGo = deferred();
    const stop = DBManager.onBeforeUserSwitch(async () => {
      asked.resolve();
      await letGo.promise;
      await BookRepository.saveBook({ name: '离开前存下的' });
    });
    try {
      rerender({ userId: undefined });
      // The logout has come; the listener still holds work of the leaving user.
      await act(() => asked.promise);
      expect(DBManager.database).toBe(leaving);
      letGo.resolve();
      await waitFor(() => expect(DBManager._userId).toBeUndefined());
      const stored = await leaving.get<BookModel>(Tables.book).query().fetch();
      expect(stored.map((book) => book.name)).toEqual(['离开前存下的']);
    } finally {
      stop();
    }
  });
});
