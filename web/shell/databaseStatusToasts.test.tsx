import { act, type ReactNode } from 'react';
import { Text } from 'react-native';
import { Notifier } from 'react-native-notifier';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { reportDatabaseStatus, type DatabaseStatus } from '../data/databaseStatus';
import { Toast, ToastHost } from '../design/overlays/Toast';
import { DatabaseStatusToasts, showStorageProblemAgain } from './databaseStatusToasts';
import { render } from '../foundation/testing/render';

// jsdom cannot host the gesture library's handlers; showing and hiding do not need them.
vi.mock('react-native-gesture-handler', async (original) => ({
  ...(await original<object>()),
  PanGestureHandler: ({ children }: { children: ReactNode }) => children,
  TouchableWithoutFeedback: ({ children }: { children: ReactNode }) => children,
}));

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  act(() => Toast.dismiss());
  act(() => vi.runAllTimers());
  vi.useRealTimers();
});

/**
 * Mounts the toast layer, with the storage notices in it unless `notices` is false; the result reads
 * the toast on screen. The page's animations finish at once here, so a toast slides in or out
 * within the call that moves it.
 */
function mountToasts({ notices = true } = {}): () => string | null {
  const view = render(
    <SafeAreaProvider>
      <ToastHost>
        <Text>page</Text>
        {notices && <DatabaseStatusToasts />}
      </ToastHost>
    </SafeAreaProvider>,
  );
  return () => {
    const card = view.container.querySelector<HTMLElement>('[data-testid="toast"]');
    // A hidden toast keeps its card, slid out above the window.
    const slidIn = card?.closest<HTMLElement>('[style*="translateY"]')?.style.transform === 'translateY(0px)';
    return slidIn ? card!.textContent : null;
  };
}

/** Reports the statuses; the notices hear of each in a microtask. */
async function report(...statuses: DatabaseStatus[]): Promise<void> {
  for (const status of statuses) await act(async () => reportDatabaseStatus(status));
}

let databases = 0;
/** A database name no earlier test has reported, so that every status counts as a change. */
const freshName = () => `quarn_db_${(databases += 1)}`;

const error = new Error('x');
const failing: [string, (dbName: string) => DatabaseStatus, string][] = [
  ['openFailed', (dbName) => ({ state: 'openFailed', dbName, error }), '本地数据库无法打开，写作内容无法保存！'],
  ['quotaExceeded', (dbName) => ({ state: 'quotaExceeded', dbName, error }), '存储空间已满，最新内容尚未保存！'],
  ['saveFailed', (dbName) => ({ state: 'saveFailed', dbName, error }), '本地数据保存失败，正在重试！'],
];
const warning: [string, (dbName: string) => DatabaseStatus, string][] = [
  ['repaired', (dbName) => ({ state: 'repaired', dbName, keptAs: `${dbName}-damaged` }), '本地数据库有损坏，已恢复可读取的内容！'],
  ['memoryOnly', (dbName) => ({ state: 'memoryOnly', dbName }), '当前环境无法保存本地数据，关闭窗口后内容将丢失！'],
];

describe('storage notices', () => {
  it.each([...failing, ...warning])('%s shows its notice until the storage takes writes again', async (_state, status, text) => {
    const onScreen = mountToasts();
    const dbName = freshName();
    await report(status(dbName));
    act(() => vi.advanceTimersByTime(60_000));
    expect(onScreen()).toBe(text);
    await report({ state: 'stored', dbName });
    expect(onScreen()).toBeNull();
  });

  it('is shown once however often writes fail, and again after a write succeeded', async () => {
    const onScreen = mountToasts();
    const dbName = freshName();
    const shows = vi.spyOn(Notifier, 'showNotification');
    const failedWrite = (n: number): DatabaseStatus => ({ state: 'saveFailed', dbName, error: new Error(`write ${n}`) });
    await report(failedWrite(1), failedWrite(2), failedWrite(3));
    expect(shows).toHaveBeenCalledTimes(1);
    expect(onScreen()).toBe('本地数据保存失败，正在重试！');
    await report({ state: 'stored', dbName }, failedWrite(4));
    expect(shows).toHaveBeenCalledTimes(2);
    expect(onScreen()).toBe('本地数据保存失败，正在重试！');
    shows.mockRestore();
  });

  it('leave a login result on screen while the account’s database opens', async () => {
    const onScreen = mountToasts();
    await report({ state: 'stored', dbName: freshName() });
    act(() => Toast.success('登陆成功'));
    const accountDatabase = freshName();
    await report({ state: 'opening', dbName: accountDatabase }, { state: 'stored', dbName: accountDatabase });
    expect(onScreen()).toBe('登陆成功');
  });
});

describe('showStorageProblemAgain', () => {
  it.each<[string, (dbName: string) => DatabaseStatus, string | null]>([
    ...failing,
    ['stored', (dbName) => ({ state: 'stored', dbName }), null],
    ...warning.map(([state, status]) => [state, status, null] as [string, (dbName: string) => DatabaseStatus, null]),
  ])('after %s shows the notice of a storage that fails to take writes', async (_state, status, notice) => {
    const onScreen = mountToasts({ notices: false });
    await report(status(freshName()));
    let shown = false;
    act(() => void (shown = showStorageProblemAgain()));
    expect(shown).toBe(notice !== null);
    expect(onScreen()).toBe(notice);
  });
});
