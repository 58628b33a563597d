// What the sync driver and the service exchange: the database library's pull/push change sets,
// the service's pull reply, and what the two transport calls resolve to.
import type { SyncTableChangeSet } from '@nozbe/watermelondb/sync';

/** One member per local table, each {created, updated, deleted}. */
export type SyncChangeSet = Record<string, SyncTableChangeSet>;

/** The data of a pull reply. */
export interface SyncPullResult {
  changes: SyncChangeSet;
  /** The server time of this pull; the next pull starts from it. */
  timestamp: number;
  /** More changes wait for a further pull. */
  continueSync?: boolean;
}

/** What a transport call resolves to; it never rejects. */
export interface SyncTransportResult<T = unknown> {
  success: boolean;
  data?: T;
  message?: string;
}

/** GET the pull path with this query string. */
export type SyncPull = (query: string) => Promise<SyncTransportResult<SyncPullResult>>;

/** POST the local changes made since the pull at `lastPulledAt`. */
export type SyncPush = (lastPulledAt: number, changes: SyncChangeSet) => Promise<SyncTransportResult>;
