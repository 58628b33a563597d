import { describe, expect, it, vi } from 'vitest';
import { reportDatabaseStatus, type DatabaseStatus } from '../data/databaseStatus';
import { Toast } from '../design/overlays/Toast';
import { showDatabaseStatus, showStorageProblemAgain } from './databaseStatusToasts';

describe('showDatabaseStatus', () => {
  const error = new Error('x');
  it.each<[DatabaseStatus, string | null]>([
    [{ state: 'openFailed', dbName: 'quarn_db', error }, 'error: 本地数据库无法打开，写作内容无法保存！'],
    [{ state: 'repaired', dbName: 'quarn_db', keptAs: 'quarn_db-damaged-2026-01-01T00:00:00.000Z' }, 'warning: 本地数据库有损坏，已恢复可读取的内容！'],
    [{ state: 'memoryOnly', dbName: 'quarn_db' }, 'warning: 当前环境无法保存本地数据，关闭窗口后内容将丢失！'],
    [{ state: 'quotaExceeded', dbName: 'quarn_db', error }, 'error: 存储空间已满，最新内容尚未保存！'],
    [{ state: 'saveFailed', dbName: 'quarn_db', error }, 'error: 本地数据保存失败，正在重试！'],
    [{ state: 'stored', dbName: 'quarn_db' }, 'dismiss'],
    [{ state: 'opening', dbName: 'quarn_db' }, null],
  ])('%o → %s, lasting until the storage recovers', (status, expected) => {
    const shown: string[] = [];
    const toast = {
      error: vi.fn((text: string, options?: { duration?: number }) => shown.push(`error: ${text}`) && expect(options?.duration).toBe(0)),
      warning: vi.fn((text: string, options?: { duration?: number }) => shown.push(`warning: ${text}`) && expect(options?.duration).toBe(0)),
      dismiss: vi.fn(() => shown.push('dismiss')),
    };
    showDatabaseStatus(status, toast);
    expect(shown).toEqual(expected ? [expected] : []);
  });
});

describe('the lasting notice of failing writes', () => {
  it('is shown once however often writes fail, comes back after another toast took its place, and goes once a write succeeds', () => {
    const ignore = { error: vi.fn(), warning: vi.fn(), dismiss: vi.fn() };
    showDatabaseStatus({ state: 'stored', dbName: 'quarn_db' }, ignore);
    const shown: string[] = [];
    let left: (() => void) | undefined;
    const toast = {
      error: vi.fn((text: string, options?: { onHidden?: () => void }) => {
        shown.push(text);
        left = options?.onHidden;
      }),
      warning: vi.fn(),
      dismiss: vi.fn(() => shown.push('dismiss')),
    };
    const failedWrite = (n: number): DatabaseStatus => ({ state: 'saveFailed', dbName: 'quarn_db', error: new Error(`write ${n}`) });
    const notice = '本地数据保存失败，正在重试！';

    for (const n of [1, 2, 3]) showDatabaseStatus(failedWrite(n), toast);
    expect(shown).toEqual([notice]);
    left!();
    showDatabaseStatus(failedWrite(4), toast);
    showDatabaseStatus(failedWrite(5), toast);
    expect(shown).toEqual([notice, notice]);
    showDatabaseStatus({ state: 'stored', dbName: 'quarn_db' }, toast);
    showDatabaseStatus(failedWrite(6), toast);
    expect(shown).toEqual([notice, notice, 'dismiss', notice]);
  });
});

describe('showStorageProblemAgain', () => {
  const error = new Error('x');
  it.each<[DatabaseStatus, boolean]>([
    [{ state: 'quotaExceeded', dbName: 'quarn_db', error }, true],
    [{ state: 'saveFailed', dbName: 'quarn_db', error }, true],
    [{ state: 'openFailed', dbName: 'quarn_db', error }, true],
    [{ state: 'stored', dbName: 'quarn_db' }, false],
    [{ state: 'repaired', dbName: 'quarn_db', keptAs: 'quarn_db-damaged-2026-12-14T00:00:00.000Z' }, false],
  ])('after %o shows the lasting notice again: %s', (status, shown) => {
    const warn = vi.spyOn(Toast, 'warning').mockImplementation(() => undefined);
    const fail = vi.spyOn(Toast, 'error').mockImplementation(() => undefined);
    try {
      reportDatabaseStatus(status);
      expect(showStorageProblemAgain()).toBe(shown);
      expect(fail.mock.calls.length + warn.mock.calls.length).toBe(shown ? 1 : 0);
    } finally {
      warn.mockRestore();
      fail.mockRestore();
    }
  });
});
