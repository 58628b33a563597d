// The page in a plain browser: the built page's layout, the mounted root, no host, no context menu.
import { describe, expect, it } from 'vitest';
import { builtPageForFile, requestsElsewhere } from './support/index.ts';

const built = builtPageForFile();

describe('page start-up in a browser', () => {
  it('serves /index.html in its fixed layout', async () => {
    const html = await (await fetch(built.server.url('/index.html'))).text();
    expect(html.startsWith('<!doctype html>')).toBe(true);
    const layout = await built.page.evaluate((source) => {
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
    const { page } = built;
    await expect(page.title()).resolves.toBe('砚舟');
    await page.getByTestId('screen-BookShelf').waitFor({ state: 'visible' });
    const root = page.locator('body > #root');
    await expect(root.count()).resolves.toBe(1);
    await expect(root.getByTestId('screen-BookShelf').count()).resolves.toBe(1);
  });

  it('knows it is not in the desktop host', async () => {
    const { page } = built;
    await expect(page.evaluate(() => typeof window.__SHELL__)).resolves.toBe('undefined');
    await expect(page.evaluate(() => typeof window.__SHELL_INTERNALS__)).resolves.toBe('undefined');
  });

  it('opens no context menu on a right click', async () => {
    const { page } = built;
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

  it('starts with only the script and style sheet the page names; lazily loaded pieces wait for a screen or the first render', async () => {
    await built.page.getByTestId('screen-BookShelf').waitFor({ state: 'visible' });
    const html = await (await fetch(built.server.url('/index.html'))).text();
    const named = [...html.matchAll(/(?:src|href)=["'](\/assets\/[^"']+)["']/g)].map((match) => match[1]);
    const loaded = built.requested
      .map((address) => new URL(address))
      .filter((address) => address.origin === built.server.origin && /\.(js|css|wasm)$/.test(address.pathname))
      .map((address) => address.pathname);
    expect(named).toHaveLength(2);
    // A new profile's first screen is the empty shelf, whose animation needs the player; the broker's
    // client is fetched once the first render has connected it.
    const afterFirstRender = /^\/assets\/(lottiePlayer|dotlottie-player|brokerClient)-[\w-]+\.(js|wasm)$/;
    expect(loaded.filter((path) => !afterFirstRender.test(path)).sort()).toEqual(named.sort());
  });

  it("requests the broker's client only once the first screen is on screen", async () => {
    const { page } = built;
    await page.waitForFunction(() => performance.getEntriesByType('resource').some((entry) => entry.name.includes('/brokerClient-')));
    const { painted, requested } = await page.evaluate(() => ({
      painted: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      requested: performance.getEntriesByType('resource').find((entry) => entry.name.includes('/brokerClient-'))!.startTime,
    }));
    expect(painted).toBeDefined();
    expect(requested).toBeGreaterThan(painted!);
  });

  it('loads nothing from anywhere but its own origin and the service, without built.errors', () => {
    expect(built.requested.length).toBeGreaterThan(0);
    expect(requestsElsewhere(built.requested, built.server.origin)).toEqual([]);
    expect(built.errors).toEqual([]);
  });
});
