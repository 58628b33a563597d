// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';

async function freshManager() {
  vi.resetModules();
  const { DBManager } = await import('./dbManager');
  const { DatabaseHealth } = await import('./databaseStatus');
  return { DBManager, DatabaseHealth };
}

describe('DBManager', () => {
  it.each([
    [undefined, 'quarn_db'],
    ['', 'quarn_db'],
    ['u-1', 'quarn_db_u-1'],
  ])('dbName(%j) is %s', async (userId, name) => {
    const { DBManager } = await freshManager();
    expect(DBManager.dbName(userId)).toBe(name);
  });

  it('throws before the first init', async () => {
    const { DBManager } = await freshManager();
    expect(() => DBManager.database).toThrow('Database not initialized. Call DBManager.init(userId) first.');
    expect(() => DBManager.collections).toThrow('Collections not initialized. Call DBManager.init(userId) first.');
    expect(() => DBManager.chapter).toThrow('Collections not initialized. Call DBManager.init(userId) first.');
  });

  it('reuses the database of the same user; "" and undefined are the same logged-out user', async () => {
    const { DBManager } = await freshManager();
    const loggedOut = DBManager.init(undefined);
    expect(DBManager.init('')).toBe(loggedOut);
    const user = DBManager.init('u-1');
    expect(user).not.toBe(loggedOut);
    expect(DBManager.init('u-1')).toBe(user);
    expect(DBManager.book.database).toBe(user);
    expect(Object.keys(DBManager.collections)).toEqual([
      't_book', 't_volume', 't_chapter', 't_content', 't_outline', 't_setup',
      't_statistics', 't_backup', 't_sensitive_words', 't_preference', 't_note',
    ]);
  });

  it('says so when there is no IndexedDB and the data lives in memory only', async () => {
    const { DBManager, DatabaseHealth } = await freshManager();
    const seen: string[] = [];
    DatabaseHealth.subscribe((status) => seen.push(`${status.state} ${status.dbName}`));
    DBManager.init('u-2');
    await DBManager.flush();
    expect(seen).toEqual(['opening quarn_db_u-2', 'memoryOnly quarn_db_u-2']);
  });

  it('finishes the writes of the previous user before that database is closed', async () => {
    const { DBManager } = await freshManager();
    const first = DBManager.init('a');
    let finished = false;
    const pending = first.write(async () => {
      await new Promise((resolve) => setTimeout(resolve, 20));
      finished = true;
    });
    DBManager.init('b');
    await DBManager.flush();
    expect(finished).toBe(true);
    await pending;
  });
});
