// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { databaseOpened, reportDatabaseStatus, statusAfterWrite, type DatabaseStatus } from './databaseStatus';

/** What an aborted IndexedDB transaction hands to its handlers. */
const abortEvent = (name: string, message: string) => ({ target: { error: new DOMException(message, name) } });

describe('statusAfterWrite', () => {
  it.each([
    ['success', undefined, 'stored', undefined],
    ['a full disk', abortEvent('QuotaExceededError', 'The quota has been exceeded.'), 'quotaExceeded', 'QuotaExceededError'],
    ['any other failure', abortEvent('UnknownError', 'I/O error'), 'saveFailed', 'UnknownError'],
    ['a plain error', new Error('boom'), 'saveFailed', 'Error'],
  ])('after %s', (_, result, state, errorName) => {
    const status = statusAfterWrite('quarn_db', result);
    expect(status.state).toBe(state);
    expect('error' in status ? status.error.name : undefined).toBe(errorName);
  });
});

describe('databaseOpened', () => {
  /** Whether the promise has settled once every pending promise and status notice has run. */
  async function settled(promise: Promise<void>): Promise<boolean> {
    let done = false;
    void promise.then(() => (done = true));
    await new Promise((resolve) => setTimeout(resolve, 0));
    return done;
  }

  it.each<[string, DatabaseStatus]>([
    ['read', { state: 'stored', dbName: 'quarn_db' }],
    ['repaired', { state: 'repaired', dbName: 'quarn_db', keptAs: 'quarn_db_kept' }],
    ['not openable', { state: 'openFailed', dbName: 'quarn_db', error: new Error('refused') }],
  ])('waits while a database opens and settles once it is %s', async (_, outcome) => {
    reportDatabaseStatus({ state: 'opening', dbName: 'quarn_db' });
    const opened = databaseOpened();
    expect(await settled(opened)).toBe(false);
    reportDatabaseStatus(outcome);
    expect(await settled(opened)).toBe(true);
    // With nothing being opened, it does not wait at all.
    expect(await settled(databaseOpened())).toBe(true);
  });
});
