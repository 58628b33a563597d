// The root in jsdom: the desktop-sized window shows the side menu, whose footer stays empty, and the
// update check gets the device record read at mount and once more a second later. The service is a
// scripted loopback server; the broker address is left empty, so no connection is made.

// First: it fills in what jsdom lacks before the page's libraries load.
import { act, render, waitFor } from '../foundation/testing/render';
import { Profiler, type ReactNode } from 'react';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { startScriptedServer } from '../account/api/testing/scriptedServer';
import { DatabaseHealth, DBManager } from '../data';
import { BookService } from '../books/BookService';
import { prefetchBookShelf } from '../books/shelf/BookShelfScreen';
import { AppRoot, openDatabaseBeforeFirstRender } from './App';
import { ThemeKeys, ThemeStore } from '../design/theme/themeStore';
import { DeviceInfo } from '../shell/deviceInfo';
import { Router } from '../shell/router';

// jsdom cannot host the gesture library's handlers, which the toasts use.
vi.mock('react-native-gesture-handler', async (original) => ({
  ...(await original<object>()),
  PanGestureHandler: ({ children }: { children: ReactNode }) => children,
  TouchableWithoutFeedback: ({ children }: { children: ReactNode }) => children,
}));

// How many commits of the app had been made when the side menu and the shelf rendered.
const drawn = vi.hoisted(() => ({ commits: 0, sideMenu: [] as number[], shelf: [] as number[] }));
vi.mock('./SideMenu', async (original) => {
  const { SideMenu } = await original<typeof import('./SideMenu')>();
  return { SideMenu: () => (drawn.sideMenu.push(drawn.commits), SideMenu()) };
});
vi.mock('../books/shelf/BookShelfScreen', async (original) => {
  const shelf = await original<typeof import('../books/shelf/BookShelfScreen')>();
  return { ...shelf, BookShelfScreen: () => (drawn.shelf.push(drawn.commits), shelf.BookShelfScreen()) };
});

const service = vi.hoisted(() => ({ url: '' }));
vi.mock('../shell/deployment', async (importOriginal) => {
  const { deployment } = await importOriginal<typeof import('../shell/deployment')>();
  return {
    deployment: {
      ...deployment,
      brokerUrl: '',
      get apiBaseUrl() {
        return service.url;
      },
    },
  };
});

let server: Awaited<ReturnType<typeof startScriptedServer>>;

beforeAll(async () => {
  server = await startScriptedServer();
  service.url = server.url;
});
afterAll(() => server.stop());
afterEach(() => {
  vi.useRealTimers();
  delete window.__SHELL__;
  delete window.__SHELL_INTERNALS__;
  localStorage.clear();
  server.reply({ body: { status: 200 } });
});

async function renderApp() {
  const view = render(<AppRoot />);
  await waitFor(() => expect(view.container.querySelector('[data-testid="side-menu"]')).not.toBeNull());
  return view;
}

function hostAnswering(invoke: ShellInternals['invoke']) {
  window.__SHELL__ = {};
  window.__SHELL_INTERNALS__ = { invoke, transformCallback: vi.fn(() => 1), unregisterCallback: vi.fn(), keyPressesHandled: () => 0 };
}

/** The update checks that sent this device name (earlier tests' checks may still be arriving). */
const updateChecks = (name: string) =>
  server.requests
    .filter((request) => request.url === '/basic/version/checkUpdate')
    .map((request) => JSON.parse(request.body))
    .filter((record) => record.name === name);

it('shows the book shelf with the side menu, whose footer names no computer', async () => {
  const invoke = vi.fn(async (_command: string) => 'WRITER-PC');
  hostAnswering(invoke as ShellInternals['invoke']);
  const { container } = await renderApp();
  expect(container.textContent).toContain('我的书架');
  // Once every answer of the host to what the mounted page asked has arrived, the name is nowhere on it.
  await act(() => Promise.allSettled(invoke.mock.results.map((result) => result.value)));
  expect(container.textContent).not.toContain('WRITER-PC');
});

it('checks for updates with the device record of mount, then once more with the one read a second later', async () => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  // The host's queries are slow: one field at mount, two at the re-read, all of them afterwards.
  const read = vi
    .spyOn(DeviceInfo, 'getDeviceInfo')
    .mockReturnValueOnce({ name: 'SLOW-HOST' })
    .mockReturnValueOnce({ name: 'SLOW-HOST', bundleId: 'com.yanzhou.writer' })
    .mockReturnValue({ name: 'SLOW-HOST', bundleId: 'com.yanzhou.writer', platform: 'linux', brand: 'x86_64', version: '1.1.1' });
  const view = render(<AppRoot />);
  act(() => vi.advanceTimersByTime(999));
  expect(read).toHaveBeenCalledTimes(1);
  act(() => vi.advanceTimersByTime(1));
  expect(read).toHaveBeenCalledTimes(2);
  await waitFor(() => expect(updateChecks('SLOW-HOST')).toHaveLength(2));
  expect(updateChecks('SLOW-HOST')).toEqual([{ name: 'SLOW-HOST' }, { name: 'SLOW-HOST', bundleId: 'com.yanzhou.writer' }]);

  // A later render checks again with the record it keeps; it reads the device no more, however long
  // the page lives (waiting advances the clock).
  view.rerender(<AppRoot />);
  await waitFor(() => expect(updateChecks('SLOW-HOST')).toHaveLength(3));
  expect(updateChecks('SLOW-HOST')[2]).toEqual({ name: 'SLOW-HOST', bundleId: 'com.yanzhou.writer' });
  expect(read).toHaveBeenCalledTimes(2);
});

it('opens the new-version dialog with the check result the service reports', async () => {
  const result = { newVersion: true, message: '修复若干问题', downloadUrl: 'https://example.invalid/app', forceUpdate: false };
  server.reply({ body: { status: 200, data: result } });
  const open = vi.spyOn(Router, 'openNewVersion').mockImplementation(() => {});
  vi.spyOn(DeviceInfo, 'getDeviceInfo').mockReturnValue({ name: 'WRITER-PC' });
  await renderApp();
  await waitFor(() => expect(open).toHaveBeenCalledWith(result));
});

it('draws the side menu and the shelf in its first commit, and not again once the first screen has settled', async () => {
  // A profile opened before: it has stored the OS colour scheme, which a first start stores as it mounts.
  ThemeStore.set(ThemeKeys.systemColorScheme, false);
  // A writer of their own, so that the database is new to this file: its answers read ahead serve
  // only the first render that asks for them.
  localStorage.setItem('ambit\\storage-token-key', 't-1');
  localStorage.setItem('ambit\\storage-user-info', '{"uuid":"u-first-screen"}');
  await openDatabaseBeforeFirstRender();
  await BookService.createNewBook('长夜');
  await prefetchBookShelf();
  drawn.commits = 0;
  drawn.sideMenu.length = drawn.shelf.length = 0;
  const { container } = render(
    <Profiler id="app" onRender={() => void (drawn.commits += 1)}>
      <AppRoot />
    </Profiler>,
  );
  await waitFor(() => expect(container.textContent).toContain('长夜'));
  // The shelf's observations asked for their first answers as they mounted; a query asked after
  // them is answered after them.
  await act(() => DBManager.book.query().fetch());
  // Neither the stacks' first report of their focused routes, nor the safe area's first
  // measurement, nor the observations' first answers (the rows read ahead) render them again.
  expect(drawn).toMatchObject({ sideMenu: [0], shelf: [0] });
});

describe('the database opened before the first render', () => {
  const token = 'ambit\\storage-token-key';
  const record = 'ambit\\storage-user-info';
  it.each([
    { stored: 'a login with its record', items: { [token]: 't-1', [record]: '{"uuid":"u-early"}' }, dbName: 'quarn_db_u-early' },
    { stored: 'a record left after logout', items: { [token]: '', [record]: '{"uuid":"u-early"}' }, dbName: 'quarn_db' },
    { stored: 'a token without a record', items: { [token]: 't-1' }, dbName: 'quarn_db' },
    { stored: 'nothing', items: {}, dbName: 'quarn_db' },
  ])('is the one the root provides with $stored stored', async ({ items, dbName }) => {
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
    const read = openDatabaseBeforeFirstRender();
    const opened = DBManager.database;
    expect(DBManager.dbName(DBManager._userId)).toBe(dbName);
    // It settles once the database has read what it stores (here in memory).
    await read;
    expect(DatabaseHealth.status).toMatchObject({ state: 'memoryOnly', dbName });
    const init = vi.spyOn(DBManager, 'init');
    await renderApp();
    // The provider asked for the same user's database and got the one already opening.
    expect(init).toHaveBeenCalled();
    for (const { value } of init.mock.results) expect(value).toBe(opened);
    expect(DBManager.database).toBe(opened);
  });
});
