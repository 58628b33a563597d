// The sync driver's two requests over the API client. They never reject: a failure resolves to
// {success: false, message} and the run decides what it means.
import { apiClient } from '../api/apiClient';
import { ApiPaths } from '../api/apiPaths';
import type { ApiFailure } from '../api/failure';
import type { SyncPull, SyncPullResult, SyncPush, SyncTransportResult } from './protocol';

/** A first sync of a large account may take long. */
const SYNC_TIMEOUT_MS = 600_000;

const failed = (failure: ApiFailure): SyncTransportResult<never> => ({ success: false, message: failure.message });

export const syncPull: SyncPull = (query) =>
  apiClient
    .get<SyncPullResult>(`${ApiPaths.syncPullPath}?${query}`, { timeout: SYNC_TIMEOUT_MS })
    .then((data) => ({ success: true, data: data ?? undefined }), failed);

/** Succeeds only when the reply's data is truthy. */
export const syncPush: SyncPush = (lastPulledAt, changes) =>
  apiClient
    .post(`${ApiPaths.syncPushPath}?last_pulled_at=${lastPulledAt}`, changes, { timeout: SYNC_TIMEOUT_MS })
    .then((data) => ({ success: Boolean(data) }), failed);
