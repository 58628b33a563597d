// Decides when the sync driver runs: when any table changes, every 10 s while local changes wait
// to be sent, when the broker announces another client's write (through `sync` on the ref), and
// right after a run whose pull said more pages follow. Every trigger passes `sync`, which syncs
// only the logged-in user's own database.
import type { Database } from '@nozbe/watermelondb';
import { useDatabase } from '@nozbe/watermelondb/react';
import { hasUnsyncedChanges } from '@nozbe/watermelondb/sync';
import { useLatest } from 'ahooks';
import { useCallback, useEffect, useImperativeHandle, useRef, type ReactNode, type Ref } from 'react';
import { DBManager } from '../../data';
import { Hooks } from '../../shell/hooks';
import type { SyncPull, SyncPush } from './protocol';
import { logSyncFailure, runSync } from './runSync';

const UNSYNCED_CHECK_INTERVAL_MS = 10_000;

export interface SyncHandle {
  sync(): void;
}

export interface SyncControllerProps {
  /** The logged-in user's id; absent while logged out or before the user record has arrived. */
  userId?: string;
  isLogin: () => boolean;
  syncPull: SyncPull;
  syncPush: SyncPush;
  ref?: Ref<SyncHandle>;
  children?: ReactNode;
}

export function SyncController({ ref, children, ...props }: SyncControllerProps) {
  const database = useDatabase();
  const latest = useLatest(props);
  const lastFollowed = useRef<number | undefined>(undefined);

  /**
   * The open database while it belongs to the logged-in user. Between storing a token and
   * knowing the user, the open database is still the logged-out one and must not be synced.
   */
  const userDatabase = useCallback((): Database | null => {
    const { isLogin, userId } = latest.current;
    return isLogin() && userId && DBManager._userId === userId ? DBManager.database : null;
  }, [latest]);

  const sync = useCallback(
    function sync() {
      const { syncPull, syncPush } = latest.current;
      const onContinueSync = (timestamp: number) => {
        // A service that repeats the same continuation cannot make the driver loop.
        if (timestamp === lastFollowed.current) return;
        lastFollowed.current = timestamp;
        sync();
      };
      runSync({ syncPull, syncPush, onContinueSync, database: userDatabase }).catch(logSyncFailure);
    },
    [latest, userDatabase],
  );

  useImperativeHandle(ref, () => ({ sync }), [sync]);

  Hooks.useInterval(() => {
    const target = userDatabase();
    if (!target) return;
    hasUnsyncedChanges({ database: target })
      .then((unsynced) => unsynced && sync())
      .catch(logSyncFailure);
  }, UNSYNCED_CHECK_INTERVAL_MS);

  // Every table, every column: the observers emit once when set up (so a newly provided
  // database starts a run) and again on every change of any record.
  useEffect(() => {
    const subscriptions = Object.values(database.schema.tables).map((table) =>
      database
        .get(table.name)
        .query()
        .observeWithColumns(table.columnArray.map((column) => column.name))
        .subscribe(() => sync()),
    );
    return () => subscriptions.forEach((subscription) => subscription.unsubscribe());
  }, [database, sync]);

  return children;
}
