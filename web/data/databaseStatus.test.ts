// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { statusAfterWrite } from './databaseStatus';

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
