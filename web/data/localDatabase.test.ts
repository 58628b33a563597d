// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';

async function freshModules() {
  vi.resetModules();
  const { LocalDatabase, OPEN_DEADLINE_MS } = await import('./localDatabase');
  const { DatabaseHealth } = await import('./databaseStatus');
  return { LocalDatabase, OPEN_DEADLINE_MS, DatabaseHealth };
}

describe('opening a LocalDatabase', () => {
  afterEach(() => vi.useRealTimers());

  it('tells the writer once opening has taken too long, and takes it back when the database opens after all', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { LocalDatabase, OPEN_DEADLINE_MS, DatabaseHealth } = await freshModules();
    let previousClosed!: () => void;
    const database = new LocalDatabase('quarn_db_slow', new Promise<void>((resolve) => (previousClosed = resolve)));

    vi.advanceTimersByTime(OPEN_DEADLINE_MS - 1);
    expect(DatabaseHealth.status.state).toBe('opening');
    vi.advanceTimersByTime(1);
    expect(DatabaseHealth.status).toMatchObject({ state: 'openFailed', dbName: 'quarn_db_slow' });

    vi.useRealTimers();
    previousClosed();
    await database.flush();
    expect(DatabaseHealth.status).toEqual({ state: 'memoryOnly', dbName: 'quarn_db_slow' });
  });

  it('says nothing more of a database that opened in time', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { LocalDatabase, OPEN_DEADLINE_MS, DatabaseHealth } = await freshModules();
    const database = new LocalDatabase('quarn_db_quick', Promise.resolve());
    const flushed = database.flush();
    // The library's own timers run on the same fake clock.
    await vi.advanceTimersByTimeAsync(OPEN_DEADLINE_MS - 1);
    await flushed;
    expect(DatabaseHealth.status).toEqual({ state: 'memoryOnly', dbName: 'quarn_db_quick' });
    vi.advanceTimersByTime(1);
    expect(DatabaseHealth.status).toEqual({ state: 'memoryOnly', dbName: 'quarn_db_quick' });
  });
});
