// Whether the writer's text actually reaches the device's storage. Screens show a state other
// than "stored" to the user: text kept only in memory is lost when the window closes.
import { useSyncExternalStore } from 'react';

export type DatabaseStatus =
  /** The database of `dbName` is loading from storage. */
  | { state: 'opening'; dbName: string }
  /** Loaded, and the last write to storage succeeded. */
  | { state: 'stored'; dbName: string }
  /** This browser offers no IndexedDB: everything lives in memory until the page goes away. */
  | { state: 'memoryOnly'; dbName: string }
  /**
   * The stored database was damaged: what could be read is open and stored again, and the damaged
   * original was kept, unchanged, in the database named `keptAs`. Later writes keep this state.
   */
  | { state: 'repaired'; dbName: string; keptAs: string }
  /** The stored database could not be opened; nothing can be read or written. */
  | { state: 'openFailed'; dbName: string; error: Error }
  /** The device's storage is full: the latest changes are held in memory and retried. */
  | { state: 'quotaExceeded'; dbName: string; error: Error }
  /** Writing to storage failed for another reason; the changes are retried with the next write. */
  | { state: 'saveFailed'; dbName: string; error: Error };

const refusingStates = new Set<DatabaseStatus['state']>(['openFailed', 'quotaExceeded', 'saveFailed']);

/** Whether the storage takes no writes: what is written now lives in memory only. */
export function refusesWrites(status: DatabaseStatus): boolean {
  return refusingStates.has(status.state);
}

type Listener = (status: DatabaseStatus) => void;

let current: DatabaseStatus = { state: 'opening', dbName: '' };
const listeners = new Set<Listener>();

export function reportDatabaseStatus(status: DatabaseStatus): void {
  // Every timed write to storage reports "stored"; listeners hear only changes.
  if (status.state === current.state && status.dbName === current.dbName && !('error' in status)) return;
  current = status;
  // A database opened for a new user opens during a render (useInitDatabase); listeners hear of it
  // after that render.
  queueMicrotask(() => {
    for (const listener of [...listeners]) listener(status);
  });
}

export const DatabaseHealth = {
  get status(): DatabaseStatus {
    return current;
  },
  /** Calls the listener on every change; returns the function that stops it. */
  subscribe(listener: Listener): () => void {
    listeners.add(listener);
    return () => listeners.delete(listener);
  },
};

/**
 * Settles once the database being opened has read its stored data, or could not; at once when none
 * is being opened.
 */
export function databaseOpened(): Promise<void> {
  return new Promise((resolve) => {
    if (current.state !== 'opening' || current.dbName === '') return resolve();
    const stop = DatabaseHealth.subscribe((status) => {
      if (status.state === 'opening') return;
      stop();
      resolve();
    });
  });
}

export function useDatabaseStatus(): DatabaseStatus {
  return useSyncExternalStore(DatabaseHealth.subscribe, () => current);
}

/** The status after a write to IndexedDB ended with `result` (undefined on success). */
export function statusAfterWrite(dbName: string, result: unknown): DatabaseStatus {
  if (result === undefined) return { state: 'stored', dbName };
  const error = asError(result);
  const full = error.name === 'QuotaExceededError' || /quota/i.test(error.message);
  return full ? { state: 'quotaExceeded', dbName, error } : { state: 'saveFailed', dbName, error };
}

/** Turns what IndexedDB and LokiJS hand to their callbacks (errors, events, DOMExceptions) into an Error. */
export function asError(value: unknown): Error {
  if (value instanceof Error) return value;
  const target = (value as { target?: { error?: unknown } } | null)?.target;
  if (target?.error instanceof Error || target?.error instanceof DOMException) return asError(target.error);
  if (typeof DOMException !== 'undefined' && value instanceof DOMException) {
    const error = new Error(value.message);
    error.name = value.name;
    return error;
  }
  return new Error(String(value));
}
