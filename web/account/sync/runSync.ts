// One sync run: pull what changed on the server since the last pull and apply it, then push what
// changed locally, through the database library's pull/push protocol. Only one run is ever in
// progress; a run requested meanwhile is remembered and starts once the current one is over, so
// a change announced during a run is never left waiting for the next local edit.
import type { Database } from '@nozbe/watermelondb';
import { synchronize } from '@nozbe/watermelondb/sync';
import type { SyncPull, SyncPush } from './protocol';
import { setSyncStatus } from './syncStatus';

export const PULL_FAILED = '同步拉取请求失败';
export const PUSH_FAILED = '同步推送请求失败';

/** The schema version before the first migration that sync must carry. */
const MIGRATIONS_ENABLED_AT_VERSION = 1;
/** How long a finished run keeps the flag before the status returns to "ready". */
const FINISH_DELAY_MS = 100;

export interface SyncRequest {
  syncPull: SyncPull;
  syncPush: SyncPush;
  /** Called after a successful run whose pull said more pages follow, with that pull's timestamp. */
  onContinueSync: (timestamp: number) => void;
  /**
   * The database that may be synced now, or null when none may (nobody logged in, or the open
   * database is not the logged-in user's). Asked when each run starts and again before its push.
   */
  database: () => Database | null;
}

let running = false;
let followUp: SyncRequest | null = null;

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Failures are not shown to the user: the next trigger simply tries again. */
export function logSyncFailure(error: unknown): void {
  console.warn('sync failed:', error);
}

function failure(message: string, cause: string | undefined): Error {
  setSyncStatus('failed');
  return new Error(message, { cause });
}

function pullQuery(lastPulledAt: number | null | undefined, schemaVersion: number, migration: unknown): string {
  return (
    `last_pulled_at=${lastPulledAt ?? 'null'}` +
    `&schema_version=${schemaVersion}` +
    `&migration=${encodeURIComponent(JSON.stringify(migration ?? null))}` +
    '&paged=true'
  );
}

/** Pulls, applies and pushes once; resolves to the timestamp to continue from, if the pull said so. */
async function synchronizeOnce(database: Database, request: SyncRequest): Promise<number | undefined> {
  let continueFrom: number | undefined;
  await synchronize({
    database,
    sendCreatedAsUpdated: true,
    migrationsEnabledAtVersion: MIGRATIONS_ENABLED_AT_VERSION,
    pullChanges: async ({ lastPulledAt, schemaVersion, migration }) => {
      const result = await request.syncPull(pullQuery(lastPulledAt, schemaVersion, migration));
      if (!result.success || !result.data) throw failure(PULL_FAILED, result.message);
      const { changes, timestamp, continueSync } = result.data;
      if (continueSync) continueFrom = timestamp;
      return { changes, timestamp };
    },
    pushChanges: async ({ lastPulledAt, changes }) => {
      setSyncStatus('pushing');
      // A logout or another login during the pull must not send this user's changes with
      // whatever token is stored now.
      if (request.database() !== database) throw failure(PUSH_FAILED, 'the logged-in user changed during the run');
      const result = await request.syncPush(lastPulledAt, changes);
      if (!result.success) throw failure(PUSH_FAILED, result.message);
    },
  });
  return continueFrom;
}

/** Runs once unless a run is in progress, in which case the request waits for it to finish. */
export async function runSync(request: SyncRequest): Promise<void> {
  if (running) {
    followUp = request;
    return;
  }
  const database = request.database();
  if (!database) return;
  running = true;
  // This run starts after every request remembered so far, so it serves them.
  followUp = null;
  let continueFrom: number | undefined;
  try {
    setSyncStatus('pulling');
    continueFrom = await synchronizeOnce(database, request);
    setSyncStatus('synced');
  } finally {
    await wait(FINISH_DELAY_MS);
    setSyncStatus('ready');
    running = false;
    // The continuation starts first, so a request remembered meanwhile is served by it.
    if (continueFrom !== undefined) request.onContinueSync(continueFrom);
    const next = followUp;
    followUp = null;
    if (next) runSync(next).catch(logSyncFailure);
  }
}
