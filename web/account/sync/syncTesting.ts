// Test support for the sync driver: the stand-in service, a page logged in through the real API
// client beside another device of the same account, and a recorder of the stored sync status.
import { expect, onTestFinished } from 'vitest';
import { pause, waitFor } from '../../foundation/testing/waiting';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport';
import { DefaultStore, queryStore } from '../../foundation/keyValueStore';
import { DefaultStoreKeys } from '../../shell/storageKeys';
import { setBaseURL } from '../api/apiClient';
import { setStorageAdapter, setToken } from '../loginState';
import { otherDevice } from './serverTesting';

export type Service = Awaited<ReturnType<typeof startService>>;

/** Starts the service and points the API client at it; `pageSize` caps the records of one pull. */
export async function startSyncService(pageSize?: number): Promise<Service> {
  const service = await startService({ pageSize, print: () => {} });
  setStorageAdapter(queryStore);
  setBaseURL(service.url);
  return service;
}

let accounts = 0;

/** A fresh account: the page stores its login token, and a second login plays the other device. */
export async function logInNewAccount(service: Service) {
  accounts += 1;
  const email = `writer${accounts}@example.com`;
  const page = await codeLogin(service, email);
  setToken(page.token);
  return otherDevice(await codeLogin(service, email));
}

/** Every value the sync status key takes from now until the test ends. */
export function recordSyncStatuses(): (string | undefined)[] {
  const seen: (string | undefined)[] = [];
  const stop = DefaultStore.addOnValueChangedListener(DefaultStoreKeys.syncStatus, () =>
    seen.push(DefaultStore.getString(DefaultStoreKeys.syncStatus)),
  );
  onTestFinished(stop);
  return seen;
}

/**
 * Resolves once no run is in progress and none follows within the finish delay, so that no run
 * reaches into the next test. The fixed time only shows that NO further run starts: a continuation
 * or a remembered request starts as the last run ends, and no event marks that nothing else will.
 */
export async function syncSettled(): Promise<void> {
  const idle = () => ['ready', undefined].includes(DefaultStore.getString(DefaultStoreKeys.syncStatus));
  for (;;) {
    await waitFor(() => expect(idle()).toBe(true));
    await pause(150);
    if (idle()) return;
  }
}

/** A promise with its resolver, for holding a request until the test lets it go. */
export function deferred() {
  let resolve!: () => void;
  const promise = new Promise<void>((settle) => (resolve = settle));
  return { promise, resolve };
}
