// The ways out, on the whole application in jsdom: a book whose chapter the editor holds closes by
// every way a writer has (the book header's arrow-down, in focus mode too, after closing the chapter,
// going home, the compact back button), each time after the chapter's text is stored, and stays
// open while that save fails; going home as the login ends closes the modal over the settings, and a
// settings page that needs the login waits for the modal over it to close before it gives way; a
// login that ends while a chapter is open stores the text in the account's database and closes the
// book before the logged-out database opens.

// First: it fills in what jsdom lacks before the page's libraries load.
import { act, render } from '../foundation/testing/render';
import type { ReactNode } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import { clearLoginState, setToken } from '../account/loginState';
import { startScriptedServer } from '../account/api/testing/scriptedServer';
import { AppRoot } from './App';
import { BookService } from '../books/BookService';
import { apiClient } from '../account/api/apiClient';
import { ContentRepository, DBManager, saveBookWithFirstChapter, type ContentModel } from '../data';
import { queryStore } from '../foundation/keyValueStore';
import { EventBus } from '../shell/eventBus';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';

// jsdom cannot host the gesture library's handlers, which the toasts use.
vi.mock('react-native-gesture-handler', async (original) => ({
  ...(await original<object>()),
  PanGestureHandler: ({ children }: { children: ReactNode }) => children,
  TouchableWithoutFeedback: ({ children }: { children: ReactNode }) => children,
}));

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

const spyOnConsoleErrors = () => vi.spyOn(console, 'error');
let consoleErrors: ReturnType<typeof spyOnConsoleErrors>;
beforeEach(() => {
  consoleErrors = spyOnConsoleErrors();
});
afterEach(() => {
  // The navigation library's word for an action that reached no navigator: a way out that did nothing.
  const unhandled = consoleErrors.mock.calls.map(([message]) => String(message)).filter((message) => message.includes('was not handled'));
  expect(unhandled).toEqual([]);
  localStorage.clear();
});

/** The navigation state as nested route names, e.g. "Main[SideBar[TabBar[BookShelf]]]". */
function routeTree(): string {
  type State = { routes: { name: string; state?: State }[] };
  const show = (state: State): string => state.routes.map((route) => route.name + (route.state ? `[${show(route.state)}]` : '')).join(',');
  return show(Navigation.getRootState() as State);
}
const shelfAlone = 'Main[SideBar[TabBar[BookShelf]]]';
// Generous: the first opening of a screen loads and compiles its modules, slow on a busy machine.
const waitFor = (check: () => void) => vi.waitFor(check, { timeout: 60_000, interval: 20 });

async function renderApp() {
  const view = render(<AppRoot />);
  await waitFor(() => expect(view.container.querySelector('[data-testid="screen-BookShelf"]')).not.toBeNull());
  const element = (selector: string) => view.container.querySelector<HTMLElement>(selector);
  const press = (testID: string) => act(() => element(`[data-testid="${testID}"]`)!.click());
  return { ...view, element, press };
}
type App = Awaited<ReturnType<typeof renderApp>>;

/** Opens a new book's first chapter in the editor and writes `text` into it (as an imported text). */
async function openAndWrite(app: App, text: string): Promise<{ bookId: string; chapterId: string }> {
  const { bookId, chapterId } = await act(() => saveBookWithFirstChapter('归途'));
  act(() => Router.openEditor({ bookId, chapterId }));
  await waitFor(() => expect(app.element('[data-testid="screen-Editor"]:not([aria-busy="true"]) [data-slate-editor]')).not.toBeNull());
  act(() => EventBus.emit('resetText', text));
  await waitFor(() => expect(app.element('[data-slate-editor]')?.textContent).toContain(text));
  return { bookId, chapterId };
}

const storedText = async (chapterId: string) => (await ContentRepository.findContentById(chapterId))?.content;

describe('closing the book from the editor', { timeout: 180_000 }, () => {
  it.each([
    ['the book header’s arrow-down', async (app: App) => app.press('book-close')],
    [
      'the arrow-down in focus mode',
      async (app: App) => {
        act(() => BookService.toggleEditorFocusMode());
        app.press('book-close');
      },
    ],
    [
      'the arrow-down after closing the chapter with its "x"',
      async (app: App) => {
        app.press('editor-close-chapter');
        await waitFor(() => expect(app.container.textContent).toContain('砚舟，创作你的世界~'));
        app.press('book-close');
      },
    ],
    ['going home', async () => act(() => Router.goHome())],
  ])('%s stores the text and shows the shelf alone', async (_way, leave) => {
    const app = await renderApp();
    const { chapterId } = await openAndWrite(app, '走到门口，又回头看了一眼。');
    await leave(app);
    await waitFor(() => expect(routeTree()).toBe(shelfAlone));
    expect(await storedText(chapterId)).toBe('走到门口，又回头看了一眼。');
  });

  it('in the compact layout the back button stores the text and closes the book', async () => {
    const resize = (width?: number) => {
      if (width) vi.stubGlobal('innerWidth', width);
      else vi.unstubAllGlobals();
      window.dispatchEvent(new Event('resize'));
    };
    resize(600);
    onTestFinished(() => resize());
    const app = await renderApp();
    const { chapterId } = await openAndWrite(app, '窄窗里也要回得去。');
    app.press('editor-back');
    await waitFor(() => expect(routeTree()).toBe(shelfAlone));
    expect(await storedText(chapterId)).toBe('窄窗里也要回得去。');
  });

  it('stays open while the text cannot be saved, and closes once it can', async () => {
    const app = await renderApp();
    const { chapterId } = await openAndWrite(app, '这一句还没存下。');
    const failing = vi.spyOn(ContentRepository, 'saveContent').mockRejectedValue(new Error('disk full'));
    app.press('book-close');
    // The writer is asked; staying keeps the book and its text.
    await waitFor(() => expect(app.container.textContent).toContain('章节内容未能保存，离开将丢失未保存的文字！'));
    const stay = [...app.container.querySelectorAll<HTMLElement>('[role="button"]')].find((button) => button.textContent === '留下')!;
    act(() => stay.click());
    await waitFor(() => expect(routeTree().split(',').map((route) => route.split('[')[0])).toEqual(['Main', 'Book']));
    expect(app.element('[data-slate-editor]')?.textContent).toContain('这一句还没存下。');

    failing.mockRestore();
    app.press('book-close');
    await waitFor(() => expect(routeTree()).toBe(shelfAlone));
    expect(await storedText(chapterId)).toBe('这一句还没存下。');
  });
});

describe('going home as the login ends', { timeout: 180_000 }, () => {
  it.each([
    // The password change: the login ends as the service answers, home follows a moment later.
    [
      'after the logout',
      () => {
        act(() => clearLoginState());
        act(() => Router.goHome());
      },
    ],
    // The deactivation: both at once.
    [
      'with the logout',
      () =>
        act(() => {
          clearLoginState();
          Router.goHome();
        }),
    ],
  ])('%s closes the modal over the settings and shows the shelf alone', async (_order, endLoginAndGoHome) => {
    const app = await renderApp();
    act(() => setToken('token'));
    act(() => Router.openSetting('Account'));
    act(() => Router.openModifyPassword());
    act(() => Router.openSettingPassword({ code: '123456' }));
    await waitFor(() => expect(routeTree()).toBe('Main[SideBar[TabBar[BookShelf],Setting[Account]]],Operate[SecureVerification,SettingPassword]'));
    // The settings menu beside the account page, under the password screen.
    for (const shown of ['setting-menu', 'screen-Account', 'screen-SettingPassword']) {
      await waitFor(() => expect(app.element(`[data-testid="${shown}"]`)).not.toBeNull());
    }
    endLoginAndGoHome();
    expect(routeTree()).toBe(shelfAlone);
  });
});

describe('a settings page that needs the login', { timeout: 180_000 }, () => {
  it('gives way to About when the login ends, once no modal lies over it', async () => {
    const app = await renderApp();
    act(() => setToken('token'));
    act(() => Router.openSetting('Account'));
    act(() => Router.openAccountInfo());
    for (const shown of ['screen-Account', 'screen-AccountInfo']) {
      await waitFor(() => expect(app.element(`[data-testid="${shown}"]`)).not.toBeNull());
    }
    const rootRoutes = () => Navigation.getRootState()?.routes.map((route) => route.name);
    act(() => clearLoginState());
    expect(rootRoutes()).toEqual(['Main', 'Operate']);
    act(() => Router.goBack(true));
    await waitFor(() => expect(Navigation.getCurrentRoute()?.name).toBe('About'));
    expect(rootRoutes()).toEqual(['Main']);
  });
});

describe('a login that ends while a chapter is open', { timeout: 180_000 }, () => {
  it.each([
    [
      'the service ends it',
      async () => {
        server.reply({ body: { status: 401, message: '登录已失效，请重新登录' } });
        await act(() => apiClient.get('/any').catch(() => undefined));
      },
      true,
    ],
    // The menu's logout, a password change and a deactivation end it here: nothing to tell.
    ['the writer logs out here', async () => act(() => clearLoginState()), false],
  ])('%s: the text is stored in the account’s database, then the book closes to the shelf', async (_way, endLogin, told) => {
    const writer = { uuid: 'u-writer' };
    server.reply((request) => ({ body: { status: 200, data: request.url.includes('queryUserInfo') ? writer : null } }));
    // Through the store the API provider installs, which the page's login hooks follow.
    queryStore.setValue('storage-user-info', JSON.stringify(writer));
    queryStore.setValue('storage-token-key', 'token');
    const app = await renderApp();
    await waitFor(() => expect(DBManager._userId).toBe('u-writer'));
    const account = DBManager.database;
    const { chapterId } = await openAndWrite(app, '最后一句，写在登录失效之前。');

    await endLogin();
    await waitFor(() => expect(routeTree()).toBe(shelfAlone));
    await waitFor(() => expect(DBManager._userId).toBeUndefined());
    expect(app.container.textContent?.includes('登录已失效，请重新登录！')).toBe(told);
    expect((await account.get<ContentModel>('t_content').find(chapterId)).content).toBe('最后一句，写在登录失效之前。');
  });
});
