// The Router on a real navigation container in Chromium (back operations, the editor replacement
// rules, the login gate), the app-wide overlays (popup menu, bottom sheet, web view) and the overlay
// scrollbar. The page under test is the application with the Router reachable from
// the test (web/app/testing/routerHarness.tsx), built here into a temporary folder.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { build } from 'vite';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { afterPageTimers, collectPageErrors, framesDrawn, openBrowser, pastClickLock, patience, repoRoot, serveStatic, type BrowserSession, type StaticServer } from './support/index.ts';

let outDir: string;
let server: StaticServer;
let browser: BrowserSession;
let errors: string[];

beforeAll(async () => {
  outDir = await mkdtemp(join(tmpdir(), 'yanzhou-router-'));
  await build({
    configFile: `${repoRoot}vite.config.ts`,
    logLevel: 'error',
    build: {
      outDir,
      emptyOutDir: true,
      rolldownOptions: {
        input: `${repoRoot}web/app/testing/routerHarness.tsx`,
        output: { entryFileNames: 'harness.js', assetFileNames: 'harness[extname]' },
      },
    },
  });
  await writeFile(
    join(outDir, 'index.html'),
    '<!doctype html><html><head><meta charset="UTF-8"><link rel="stylesheet" href="/harness.css">' +
      '<script type="module" src="/harness.js"></script></head><body><div id="root"></div></body></html>',
  );
  server = await serveStatic(outDir);
  browser = await openBrowser();
  errors = collectPageErrors(browser.page);
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await server?.close();
  if (outDir) await rm(outDir, { recursive: true, force: true });
});

beforeEach(async () => {
  await browser.page.goto(server.url());
  await browser.page.getByTestId('screen-BookShelf').waitFor();
});

/** Runs code in the page with `Router` and `Navigation` in scope. */
function inPage<T>(code: string): Promise<T> {
  return browser.page.evaluate(`(async () => { const { Router, Navigation, goBackSafelyTiming, MenuController, SheetController, Toast, mountScrollView } = window.harness; ${code} })()`) as Promise<T>;
}

/** The route names of the navigation state, nested stacks in brackets. */
function routeTree(): Promise<string> {
  return inPage(`
    const show = (state) => state.routes.map((r) => r.name + (r.state ? '[' + show(r.state) + ']' : '')).join(',');
    return show(Navigation.getRootState());
  `);
}

/**
 * Waits until the screen of that name is drawn. A screen opened into a stack that is not drawn yet
 * would replace the stack's first screen instead of going on top of it.
 */
const shown = (screen: string) => browser.page.getByTestId(`screen-${screen}`).waitFor(patience);

/** Waits until the route tree matches. */
const treeBecomes = (tree: RegExp | string) =>
  typeof tree === 'string' ? expect.poll(routeTree, patience).toBe(tree) : expect.poll(routeTree, patience).toMatch(tree);

describe('back operations', () => {
  it('goBack(true) closes a whole stack of Operate screens; goBack() only the top one', async () => {
    for (const [open, screen] of [
      [`Router.openBookInfo({ bookId: 'b' })`, 'BookInfo'],
      [`Router.openBookSort()`, 'BookSort'],
      [`Router.openVolumeSort({ bookId: 'b' })`, 'VolumeSort'],
    ]) {
      await inPage(open);
      await shown(screen);
    }
    expect(await routeTree()).toMatch(/Operate\[BookInfo,BookSort,VolumeSort\]$/);
    await inPage(`Router.goBack()`);
    await treeBecomes(/Operate\[BookInfo,BookSort\]$/);
    await inPage(`Router.goBack(true)`);
    await expect.poll(routeTree, patience).not.toContain('Operate');
  });

  it('goBack with nothing to pop does nothing', async () => {
    const before = await routeTree();
    await inPage(`Router.goBack()`);
    // The navigation state changes as an action is dispatched: a pop would show by now.
    await framesDrawn(browser.page);
    expect(await routeTree()).toBe(before);
  });

  it('goBackSafely calls back once the dialog has gone, and never when nothing can be popped', async () => {
    // Nothing to pop first: were it to call back, it would do so before the pop below does.
    await inPage(`window.calls = []; Router.goBackSafely(() => window.calls.push('nothing'));`);
    await inPage(`Router.openAlert({});`);
    await browser.page.getByTestId('dialog-Alert').waitFor(patience);
    // Far beyond any wait of the test: a call back comes from seeing the dialog gone, not from giving up.
    const giveUpMs = await inPage<number>(`const { giveUpMs } = goBackSafelyTiming; goBackSafelyTiming.giveUpMs = 600_000; return giveUpMs;`);
    try {
      await inPage(`
        const started = Date.now();
        Router.goBackSafely(() => window.calls.push({ after: Date.now() - started, on: Navigation.getCurrentRoute().name }));`);
      await expect.poll(() => inPage<unknown[]>(`return window.calls;`), patience).toHaveLength(1);
    } finally {
      await inPage(`goBackSafelyTiming.giveUpMs = ${giveUpMs};`);
    }
    expect(await inPage(`return window.calls;`)).toEqual([{ after: expect.any(Number), on: 'BookShelf' }]);
    expect((await inPage<{ after: number }[]>(`return window.calls;`))[0].after).toBeGreaterThanOrEqual(300);
    expect(await routeTree()).not.toContain('Alert');
  });

  it('goHome closes the top route and shows the book shelf', async () => {
    await inPage(`Router.openSetting('Theme'); `);
    await shown('Theme');
    await inPage(`Router.openBookInfo({ bookId: 'b' });`);
    await shown('BookInfo');
    await inPage(`Router.goHome();`);
    await treeBecomes('Main[SideBar[TabBar[BookShelf]]]');
  });
});

describe('editor routes', () => {
  it('openEditor over an open editor switches it in place and closes the floating chapter list', async () => {
    await inPage(`Router.openEditor({ bookId: 'b', chapterId: 'A' });`);
    await shown('Editor');
    // On a wide window the floating list draws nothing: its route is what shows it open.
    await inPage(`Router.openFloatChapter();`);
    await treeBecomes(/Book\[Editor,FloatChapter\]$/);
    const floatParams = await inPage(`return Navigation.findRouteParams('FloatChapter');`);
    expect(floatParams).toEqual({ bookId: 'b', chapterId: 'A' });

    await inPage(`Router.openEditor({ bookId: 'b', chapterId: 'B' });`);
    await treeBecomes(/Book\[Editor\]$/);
    const params = await inPage(`return [Navigation.findRouteParams('Book'), Navigation.findRouteParams('Editor')];`);
    expect(params).toEqual([
      { bookId: 'b', chapterId: 'B' },
      { bookId: 'b', chapterId: 'B' },
    ]);
  });

  it('openChapterPreview on the preview replaces its chapter instead of stacking', async () => {
    await inPage(`Router.openChapterPreview({ chapterId: 'A' });`);
    await shown('ChapterPreview');
    await inPage(`Router.openChapterPreview({ chapterId: 'B' });`);
    await expect.poll(() => inPage(`return Navigation.findRouteParams('ChapterPreview');`), patience).toEqual({ chapterId: 'B' });
    expect(await routeTree()).toMatch(/Operate\[ChapterPreview\]$/);
  });
});

describe('login gate', () => {
  it('logged out, a gated operation opens the login screen and its action never runs', async () => {
    const ran = await inPage<boolean>(`
      let ran = false;
      Router.openVerifyLogin(() => { ran = true; });
      return ran;
    `);
    expect(ran).toBe(false);
    await shown('Login');
    expect(await routeTree()).toMatch(/Auth\[Login\]$/);
    // The gate decides as the operation is asked for: the login screen opens again in its place.
    await inPage(`Router.goBack(true); Router.openInputName({ title: '新建' });`);
    await treeBecomes(/Auth\[Login\]$/);
    expect(await routeTree()).not.toContain('InputName');
  });

  it('logged in, it runs the action at once', async () => {
    const ran = await inPage<boolean>(`
      localStorage.setItem('ambit\\\\storage-token-key', 'token');
      let ran = false;
      Router.openVerifyLogin(() => { ran = true; });
      localStorage.removeItem('ambit\\\\storage-token-key');
      return ran;
    `);
    expect(ran).toBe(true);
  });
});

describe('overlays', () => {
  it('opens the popup menu at the anchor, closes it before running an item, and ignores a show right after', async () => {
    const page = browser.page;
    // The menu ignores shows for a moment after the page has drawn it closed at start.
    await pastClickLock(page);
    // The item asks for another menu right after the choice: on the page's next turn, by when the
    // closing has been drawn, and long before its lock is over however busy the machine is.
    await inPage(`
      window.chosen = [];
      MenuController.show({ x: 400, y: 300 }, [
        [{ title: '重命名', onPress: () => {
          window.chosen.push('rename');
          setTimeout(() => MenuController.show({ x: 10, y: 10 }, [[{ title: '立刻' }]]));
        } }],
        [{ title: '删除', danger: true, onPress: () => window.chosen.push('delete') }],
      ]);
    `);
    await page.getByText('删除').waitFor();
    const red = await page.getByText('删除').evaluate((element) => getComputedStyle(element).color);
    expect(red).toBe('rgb(230, 26, 26)');
    await page.getByText('重命名').click();
    await page.getByText('重命名').waitFor({ state: 'detached' });
    expect(await inPage(`return window.chosen;`)).toEqual(['rename']);
    // Kept on purpose: no later event shows that an ignored menu stays away; the page's own 400 ms
    // are longer than a menu takes to show.
    await afterPageTimers(page, 400);
    expect(await page.getByText('立刻').count()).toBe(0);
  });

  it('shows a web page in the bottom sheet inside a sandboxed frame', async () => {
    const page = browser.page;
    await inPage(`SheetController.showWebView('about:blank?a=1');`);
    const frame = page.locator('iframe');
    await frame.waitFor();
    expect(await frame.getAttribute('src')).toBe('about:blank?a=1');
    expect(await frame.getAttribute('sandbox')).toBe('allow-scripts allow-forms');
    await expect.poll(async () => (await frame.boundingBox())?.height ?? 0, patience).toBeGreaterThan(800 * 0.5);
    await inPage(`SheetController.dismiss();`);
    await frame.waitFor({ state: 'hidden', ...patience });
  });

  it('appends the chosen colour scheme to web page addresses', async () => {
    await inPage(`localStorage.setItem('themes\\\\preferred_app_color_scheme_key', 'dark'); SheetController.showWebView('https://example.invalid/help?x=1');`);
    expect(await browser.page.locator('iframe').getAttribute('src')).toBe('https://example.invalid/help?x=1&mode=dark');
    await inPage(`localStorage.clear(); SheetController.dismiss();`);
  });
});

describe('overlay scrollbar', () => {
  /** Mounts a container, optionally scrolls it, and reads its tracks and thumbs. */
  function scrollbar(height: number, contentHeight: number, then = '') {
    return inPage<{ id: string; tracks: string[]; thumb: number | null; scrollTop: number; transform: string; scrolling: boolean }>(`
      // The bar measures its container after each draw and resize, at most once in 8 ms: two frames
      // and a longer timer on, it has measured what was drawn, and drawn what it measured.
      const measured = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 20))));
      const unmount = mountScrollView(${height}, ${contentHeight});
      await measured();
      const container = document.getElementById('ms-fixture');
      // Content that overflows gets its track once the bar has drawn what it measured.
      while (${contentHeight > height} && !container.querySelector('.ms-y .ms-thumb')) await measured();
      ${then}
      // Read before the container's 500 ms of scrolling are over.
      const scrolling = container.classList.contains('ms-container-scrolling');
      await measured();
      const thumb = container.querySelector('.ms-y .ms-thumb');
      const result = {
        id: container.id,
        tracks: [...container.querySelectorAll('.ms-track')].map((track) => track.className),
        thumb: thumb && thumb.getBoundingClientRect().height,
        scrollTop: container.scrollTop,
        transform: thumb ? thumb.style.transform : '',
        scrolling,
      };
      unmount();
      return result;
    `);
  }

  it('draws no track when the content fits', async () => {
    const result = await scrollbar(400, 300);
    expect(result.id).toBe('ms-fixture');
    expect(result.tracks).toEqual([]);
  });

  it('keeps the thumb at least 20 long, and follows scrolling with the scrolling class', async () => {
    const result = await scrollbar(400, 100_000, `container.scrollTop = 5000; container.dispatchEvent(new Event('scroll'));`);
    expect(result.tracks).toEqual(['ms-track ms-y ms-track-show']);
    expect(result.thumb).toBe(20);
    expect(result.scrolling).toBe(true);
    expect(result.transform).toMatch(/^translateY\(\d+(\.\d+)?px\)$/);
  });

  it('pages down by one visible height on a click below the thumb, never past the end', async () => {
    const click = `
      const track = container.querySelector('.ms-y').getBoundingClientRect();
      const press = () => container.querySelector('.ms-y').dispatchEvent(
        new MouseEvent('mousedown', { bubbles: true, clientX: track.left + 8, clientY: track.bottom - 5 }));
      press();
      window.firstPage = container.scrollTop;
      press(); press(); press();`;
    const result = await scrollbar(400, 1000, click);
    expect(await inPage('return window.firstPage;')).toBe(400);
    expect(result.scrollTop).toBe(600);
  });

  it('stays sound in a container too small for a 20-pixel thumb', async () => {
    const result = await scrollbar(12, 1000, `container.scrollTop = 500; container.dispatchEvent(new Event('scroll'));`);
    expect(result.transform).toMatch(/^translateY\(0px\)$/);
    expect(result.thumb).toBeLessThanOrEqual(12);
  });
});

it('logged no page error', () => {
  expect(errors).toEqual([]);
});
