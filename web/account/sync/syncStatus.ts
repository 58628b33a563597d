// The status of the current sync run, written to the default key-value store as it changes.
// Nothing in the app reads it back; it is there for whoever inspects the stored state.
import { DefaultStore } from '../../foundation/keyValueStore';
import { DefaultStoreKeys } from '../../shell/storageKeys';

export type SyncStatus = 'pulling' | 'pushing' | 'synced' | 'failed' | 'ready';

// A status left by an earlier page describes no run of this one.
DefaultStore.remove(DefaultStoreKeys.syncStatus);

export function setSyncStatus(status: SyncStatus): void {
  DefaultStore.set(DefaultStoreKeys.syncStatus, status);
}
