// The page in a plain browser: the built page's layout, the mounted root, no host, no context menu.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import {
  collectPageErrors,
  framesDrawn,
  openBrowser,
  requestsElsewhere,
  serveStatic,
  type BrowserSession,
  type StaticServer,
} from './support/index.ts';

let server: StaticServer;
let browser: BrowserSession;
let errors: string[];
const requested: string[] = [];

beforeAll(async () => {
  server = await serveStatic();
  browser = await openBrowser();
  errors = collectPageErrors(browser.page);
  browser.page.on('request', (request) => requested.push(request.url()));
  await browser.page.goto(server.url(), { waitUntil: 'load' });
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

describe('page start-up in a browser', () => {
  it('serves /index.html in its fixed layout', async () => {
    const html = await (await fetch(server.url('/index.html'))).text();
    expect(html.startsWith('<!doctype html>')).toBe(true);
    const layout = await browser.page.evaluate((source) => {
      const doc = new DOMParser().parseFromString(source, 'text/html');
      const describe = (el: Element) =>
        [el.tagName.toLowerCase(), ...Array.from(el.attributes, (a) => `${a.name}=${a.value}`)].join(' ');
      return {
        lang: doc.documentElement.getAttribute('lang'),
        head: Array.from(doc.head.children, describe),
        title: doc.title,
        body: describe(doc.body),
        bodyChildren: Array.from(doc.body.children, (el) => `${describe(el)} [${el.innerHTML}]`),
      };
    }, html);

    expect(layout.lang).toBe('en');
    expect(layout.title).toBe('砚舟');
    expect(layout.head).toHaveLength(6);
    expect(layout.head.slice(0, 4)).toEqual([
      'meta charset=UTF-8',
      'link rel=icon href=/favicon.ico',
      'meta name=viewport content=width=device-width,initial-scale=1',
      'title',
    ]);
    expect(layout.head[4]).toMatch(/^script type=module crossorigin= src=\/assets\/[\w-]+\.js$/);
    expect(layout.head[5]).toMatch(/^link rel=stylesheet crossorigin= href=\/assets\/[\w-]+\.css$/);
    expect(layout.body).toBe('body oncontextmenu=return false;');
    expect(layout.bodyChildren).toEqual(['div id=root []']);
  });

  it('mounts the root component into #root and shows the first screen', async () => {
    const { page } = browser;
    await expect(page.title()).resolves.toBe('砚舟');
    await page.getByTestId('screen-BookShelf').waitFor({ state: 'visible' });
    const root = page.locator('body > #root');
    await expect(root.count()).resolves.toBe(1);
    await expect(root.getByTestId('screen-BookShelf').count()).resolves.toBe(1);
  });

  it('knows it is not in the desktop host and shows no computer name', async () => {
    const { page } = browser;
    await expect(page.evaluate(() => typeof window.__SHELL__)).resolves.toBe('undefined');
    await expect(page.evaluate(() => typeof window.__SHELL_INTERNALS__)).resolves.toBe('undefined');
    // The side menu asks for the name as it is drawn, and in a browser the answer comes at once:
    // two frames after the menu, a name would be drawn as well.
    await page.getByTestId('side-menu').waitFor();
    await framesDrawn(page);
    await expect(page.locator('[data-testid="computer-name"]').count()).resolves.toBe(0);
  });

  it('opens no context menu on a right click', async () => {
    const { page } = browser;
    await page.evaluate(() => {
      (window as unknown as { contextMenuPrevented: boolean[] }).contextMenuPrevented = [];
      // Window listeners run after the body's oncontextmenu handler in the bubble phase.
      window.addEventListener('contextmenu', (event) =>
        (window as unknown as { contextMenuPrevented: boolean[] }).contextMenuPrevented.push(event.defaultPrevented),
      );
    });
    const title = page.getByTestId('screen-BookShelf');
    await title.click({ button: 'right' });
    await page.mouse.click(5, 5, { button: 'right' });
    const prevented = await page.evaluate(
      () => (window as unknown as { contextMenuPrevented: boolean[] }).contextMenuPrevented,
    );
    expect(prevented).toEqual([true, true]);
  });

  it('starts with only the script and style sheet the page names; lazily loaded pieces wait for a screen', async () => {
    await browser.page.getByTestId('screen-BookShelf').waitFor({ state: 'visible' });
    const html = await (await fetch(server.url('/index.html'))).text();
    const named = [...html.matchAll(/(?:src|href)=["'](\/assets\/[^"']+)["']/g)].map((match) => match[1]);
    const loaded = requested
      .map((address) => new URL(address))
      .filter((address) => address.origin === server.origin && /\.(js|css|wasm)$/.test(address.pathname))
      .map((address) => address.pathname);
    expect(named).toHaveLength(2);
    // A new profile's first screen is the empty shelf, whose animation needs the player.
    const emptyShelfAnimation = /^\/assets\/(lottiePlayer|dotlottie-player)-[\w-]+\.(js|wasm)$/;
    expect(loaded.filter((path) => !emptyShelfAnimation.test(path)).sort()).toEqual(named.sort());
  });

  it('loads nothing from anywhere but its own origin and the service, without errors', () => {
    expect(requested.length).toBeGreaterThan(0);
    expect(requestsElsewhere(requested, server.origin)).toEqual([]);
    expect(errors).toEqual([]);
  });
});
