// The Editor screen of the application in Chromium, typed into with real key presses: what the
// writer types reaches the browser's storage by the autosave and by Ctrl+S; a chapter switch,
// leaving the screen and its unmount save the chapter; the commands of the event bus act on the
// editor. The built page (.build/web) has no door for a test to switch chapters or send commands,
// so those run on the same application built with the Router, the repositories and the bus reachable.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { build, type Plugin } from 'vite';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import {
  collectPageErrors,
  logInLocally,
  makeUserDataDir,
  openBrowser,
  openNewBook,
  openNewBookInEditor,
  repoRoot,
  serveStatic,
  storedData,
  type BrowserSession,
  type StaticServer,
  shownText,
} from './support/index.ts';

const sessions: BrowserSession[] = [];
const servers: StaticServer[] = [];
let errors: string[] = [];
afterEach(async () => {
  for (const session of sessions.splice(0)) await session.close();
  expect(errors).toEqual([]);
  errors = [];
});
afterAll(async () => {
  for (const server of servers) await server.close();
});

async function open(server: StaticServer, userDataDir?: string): Promise<Page> {
  const session = await openBrowser({ userDataDir });
  sessions.push(session);
  errors = collectPageErrors(session.page);
  await session.page.goto(server.url());
  await session.page.getByTestId('screen-BookShelf').waitFor();
  return session.page;
}

const editable = (page: Page) => page.locator('[data-slate-editor]');

/** Waits until the editor holds the route's chapter: typing before that would go into the old document. */
const chapterShown = (page: Page) => page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();

async function openFixtureBook(page: Page): Promise<void> {
  await logInLocally(page);
  await openNewBookInEditor(page);
}

async function typeInto(page: Page, text: string): Promise<void> {
  await editable(page).click();
  await page.keyboard.type(text);
}

describe('the built application', () => {
  let server: StaticServer;
  beforeAll(async () => {
    server = await serveStatic();
    servers.push(server);
  });

  it('stores typed text by the autosave, and the stored book is read again after a reload', async () => {
    const page = await open(server, await makeUserDataDir());
    await openFixtureBook(page);
    await typeInto(page, 'written before the reload');
    await expect.poll(() => storedData(page), { timeout: 30_000, interval: 250 }).toContain('written before the reload');

    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    // The shelf has read the book back, so it is not empty.
    await page.getByTestId('screen-BookShelf').getByText('示例书籍', { exact: true }).first().waitFor();
    expect(await page.getByText('还没有创建书籍哦～').count()).toBe(0);
    expect(await storedData(page)).toContain('written before the reload');
  });

  it('Ctrl+S saves at once with "保存成功" and opens no browser dialog', async () => {
    const page = await open(server);
    const dialogs: string[] = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.type());
      void dialog.dismiss();
    });
    await openFixtureBook(page);
    await typeInto(page, 'saved by the shortcut');
    await page.keyboard.press('Control+s');
    await page.getByText('保存成功').waitFor();
    expect(dialogs).toEqual([]);
    await expect.poll(() => storedData(page), { timeout: 30_000, interval: 250 }).toContain('saved by the shortcut');
    expect(await shownText(page)).toContain('saved by the shortcut');
  });
});

/** The application with `window.harness` (Router, Navigation) and `window.data` (repositories, event bus). */
async function buildHarness(outDir: string): Promise<void> {
  const entry = '\0editor-screen-harness';
  const plugin: Plugin = {
    name: 'editor-screen-harness',
    resolveId: (id) => (id === 'editor-screen-harness' ? entry : undefined),
    load: (id) =>
      id === entry
        ? `import '${repoRoot}web/app/testing/routerHarness.tsx';
           import { ChapterRepository, ContentRepository } from '${repoRoot}web/data/index.ts';
           import { EventBus } from '${repoRoot}web/shell/eventBus.ts';
           window.data = { ChapterRepository, ContentRepository, EventBus };`
        : undefined,
  };
  await build({
    configFile: `${repoRoot}vite.config.ts`,
    logLevel: 'error',
    plugins: [plugin],
    build: {
      outDir,
      emptyOutDir: true,
      rolldownOptions: { input: 'editor-screen-harness', output: { entryFileNames: 'harness.js', assetFileNames: 'harness[extname]' } },
    },
  });
  await writeFile(
    join(outDir, 'index.html'),
    '<!doctype html><html><head><meta charset="UTF-8"><link rel="stylesheet" href="/harness.css">' +
      '<script type="module" src="/harness.js"></script></head><body><div id="root"></div></body></html>',
  );
}

describe('the screen on the application with the Router reachable', () => {
  let outDir: string;
  let server: StaticServer;
  beforeAll(async () => {
    outDir = await mkdtemp(join(tmpdir(), 'yanzhou-editor-screen-'));
    await buildHarness(outDir);
    server = await serveStatic(outDir);
    servers.push(server);
  }, 120_000);
  afterAll(() => rm(outDir, { recursive: true, force: true }));

  /** Runs code in the page with `Router`, `Navigation`, `ChapterRepository`, `ContentRepository` and `EventBus` in scope. */
  const inPage = <T>(page: Page, code: string) =>
    page.evaluate(
      `(async () => { const { Router, Navigation } = window.harness; const { ChapterRepository, ContentRepository, EventBus } = window.data; ${code} })()`,
    ) as Promise<T>;
  const fixtureIds = (page: Page) => inPage<{ bookId: string; chapterId: string }>(page, `return Navigation.findRouteParams('Editor');`);
  /** Records what the screen sends on the bus from now on. */
  const recordBus = (page: Page) =>
    inPage(page, `window.sent = []; for (const name of ['textChanged', 'undoStatusChanged', 'focusStatusChanged']) EventBus.on(name, (payload) => window.sent.push([name, payload]));`);
  const sent = (page: Page) => page.evaluate(() => (window as unknown as { sent: [string, unknown][] }).sent);
  const emit = (page: Page, name: string, payload?: string) => inPage(page, `EventBus.emit(${JSON.stringify(name)}, ${JSON.stringify(payload)});`);
  const storedText = (page: Page, id: string) =>
    inPage<string | null>(page, `const [row] = await ContentRepository.findContentSafelyById(${JSON.stringify(id)}); return row ? row.content : null;`);
  const openChapter = async (page: Page, bookId: string, chapterId: string) => {
    await inPage(page, `Router.openEditor(${JSON.stringify({ bookId, chapterId })});`);
    await chapterShown(page);
  };

  it('A → B → A saves each chapter silently, shows each its own text, and A reads back after a reload', async () => {
    const page = await open(server, await makeUserDataDir());
    await openFixtureBook(page);
    const { bookId, chapterId: a } = await fixtureIds(page);
    const b = await inPage<string>(
      page,
      `const first = await ChapterRepository.findChapterById(${JSON.stringify(a)});
       return ChapterRepository.saveChapter({ name: '第二章', parentId: first.parentId });`,
    );

    await typeInto(page, 'alpha text');
    await openChapter(page, bookId, b);
    await page.getByTestId('screen-Editor').getByText('第二章').waitFor();
    expect(await storedText(page, a)).toContain('alpha text');
    expect((await shownText(page)).trim()).toBe('');
    expect(await page.getByText('保存成功').count()).toBe(0);

    await typeInto(page, 'beta text');
    await openChapter(page, bookId, a);
    await page.getByTestId('screen-Editor').getByText('第一章').waitFor();
    expect(await storedText(page, b)).toContain('beta text');
    expect(await storedText(page, b)).not.toContain('alpha');
    expect(await shownText(page)).toContain('alpha text');
    expect(await shownText(page)).not.toContain('beta');

    // The database writes to IndexedDB shortly after a save; a reload must find A's text there.
    await expect.poll(() => storedData(page), { timeout: 30_000, interval: 250 }).toContain('beta text');
    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    await openChapter(page, bookId, a);
    expect(await shownText(page)).toContain('alpha text');
  });

  it('takes no input until the chapter’s text has been read, so nothing typed is replaced by the loaded text', async () => {
    const page = await open(server);
    // Every chapter read waits until the test lets it go.
    await inPage(
      page,
      `const read = ContentRepository.findContentSafelyById;
       let release;
       window.readHeld = new Promise((resolve) => (release = resolve));
       window.releaseRead = release;
       ContentRepository.findContentSafelyById = async (id) => { await window.readHeld; return read(id); };`,
    );
    await logInLocally(page);
    await openNewBook(page);
    await page.locator('[data-testid="screen-Editor"][aria-busy="true"] [data-slate-editor]').waitFor();
    expect(await editable(page).getAttribute('contenteditable')).toBe('false');
    await typeInto(page, 'typed too early');
    await emit(page, 'insertSymbol', '“”');
    expect(await shownText(page)).toBe('');

    await inPage(page, `window.releaseRead();`);
    await chapterShown(page);
    await typeInto(page, 'typed once shown');
    await expect.poll(() => shownText(page)).toBe('        typed once shown');
  });

  it('leaving the screen saves first: the text is stored when the route leaves the navigation state', async () => {
    const page = await open(server);
    await openFixtureBook(page);
    const { chapterId } = await fixtureIds(page);
    await typeInto(page, 'typed before going back');
    // Read the moment the route is gone from the state, while the screen is still sliding out.
    const storedWhenGone = await inPage<string | null>(
      page,
      `const stored = new Promise((resolve) => {
         const stop = Navigation.ref.addListener('state', () => {
           if (Navigation.hasRoute('Editor')) return;
           stop();
           ContentRepository.findContentSafelyById(${JSON.stringify(chapterId)}).then(([row]) => resolve(row ? row.content : null));
         });
       });
       Router.goBack();
       return stored;`,
    );
    expect(storedWhenGone).toContain('typed before going back');
  });

  it('a window narrowed below the supported width unmounts the screen, which saves', async () => {
    const page = await open(server);
    await openFixtureBook(page);
    const { chapterId } = await fixtureIds(page);
    await typeInto(page, 'typed before narrowing');
    await page.setViewportSize({ width: 290, height: 800 });
    await page.getByTestId('unsupported-size').waitFor();
    await expect.poll(() => storedText(page, chapterId)).toContain('typed before narrowing');
  });

  it('reports the loaded chapter, focus, and text changes on the bus', async () => {
    const page = await open(server);
    await recordBus(page);
    await openFixtureBook(page);
    const { chapterId } = await fixtureIds(page);
    await expect.poll(() => sent(page)).toEqual([
      ['textChanged', { id: chapterId, text: '' }],
      ['undoStatusChanged', { canUndo: false, canRedo: false }],
    ]);
    await inPage(page, `window.sent.length = 0;`);
    await typeInto(page, 'a');
    await expect.poll(() => sent(page)).toContainEqual(['textChanged', { id: chapterId, text: '        a' }]);
    expect((await sent(page))[0]).toEqual(['focusStatusChanged', true]);
    expect((await sent(page)).at(-1)).toEqual(['undoStatusChanged', { canUndo: true, canRedo: false }]);
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    await expect.poll(() => sent(page)).toContainEqual(['focusStatusChanged', false]);
  });

  it.each([
    ['“”', '“x”'],
    ['，', '，x'],
  ])('"insertSymbol" %s puts the caret where typing continues: %s', async (symbol, result) => {
    const page = await open(server);
    await openFixtureBook(page);
    await typeInto(page, 'a');
    await emit(page, 'insertSymbol', symbol);
    await page.keyboard.type('x');
    await expect.poll(() => shownText(page)).toBe(`        a${result}`);
  });

  it('"resetText" replaces an empty chapter at once and asks before replacing written text; undo and redo come over the bus', async () => {
    const page = await open(server);
    await openFixtureBook(page);
    await emit(page, 'resetText', 'imported');
    await expect.poll(() => shownText(page)).toBe('imported');

    await emit(page, 'resetText', 'second import');
    await page.getByTestId('dialog-Alert').waitFor();
    expect(await shownText(page)).toBe('imported');
    await inPage(page, `Router.goBack();`);
    await page.getByTestId('dialog-Alert').waitFor({ state: 'detached' });

    await emit(page, 'undo');
    await expect.poll(() => shownText(page)).toBe('');
    await emit(page, 'redo');
    await expect.poll(() => shownText(page)).toBe('imported');
  });

  it('"format" typesets the chapter and says so', async () => {
    const page = await open(server);
    await openFixtureBook(page);
    await emit(page, 'resetText', 'first  line\n\n\n\nsecond');
    await expect.poll(() => shownText(page)).toBe('first  line\n\n\n\nsecond');
    await emit(page, 'format');
    await page.getByText('排版完成').waitFor();
    expect(await shownText(page)).toBe('        first line\n\n        second');
  });

  it('"save" saves with "保存成功"', async () => {
    const page = await open(server);
    await openFixtureBook(page);
    const { chapterId } = await fixtureIds(page);
    await typeInto(page, 'saved over the bus');
    await emit(page, 'save');
    await page.getByText('保存成功').waitFor();
    expect(await storedText(page, chapterId)).toContain('saved over the bus');
  });

  it('a long chapter scrolls in the overlay scrollbar the page wraps around the editor, starting at its end', async () => {
    const page = await open(server);
    await openFixtureBook(page);
    const long = Array.from({ length: 400 }, (_, i) => `第${i}段`).join('\n');
    await emit(page, 'resetText', long);
    const container = page.locator('#ms-text-editor-container.ms-container');
    const scroll = () =>
      container.evaluate((element) => ({
        atBottom: Math.abs(element.scrollTop - (element.scrollHeight - element.clientHeight)) < 2,
        scrolls: element.scrollHeight > element.clientHeight * 5,
        thumb: element.querySelector<HTMLElement>('.ms-track.ms-y .ms-thumb')?.style.transform ?? null,
      }));
    // The editor jumps to the end of the new text; the thumb sits at the bottom of its track.
    await expect.poll(scroll).toMatchObject({ atBottom: true, scrolls: true, thumb: expect.stringMatching(/^translateY\([1-9]/) });

    await container.hover();
    await page.mouse.wheel(0, -100_000);
    await expect.poll(scroll).toMatchObject({ atBottom: false, thumb: 'translateY(0px)' });
    // While it scrolls the container carries the class that shows the thumb.
    expect(await container.getAttribute('class')).toContain('ms-container-scrolling');
  });
});
