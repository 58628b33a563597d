// Test-only pages (never part of the app bundle), built with the page's own pipeline so that what
// they mount compiles exactly as in the app, once in a run (testBuilds.ts), and served on loopback.
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { UserConfig } from 'vite';
import { afterAll, afterEach, beforeAll, beforeEach, expect } from 'vitest';
import appConfig, { sharedConfig } from '../../vite.config.ts';
import { collectPageErrors, openBrowser, type BrowserSession } from './browser.ts';
import { handAddressesToPages, requestsElsewhere, type ServiceAddresses } from './serviceAddresses.ts';
import { serveStatic, type StaticServer } from './server.ts';
import { buildTestPage } from './testBuilds.ts';

const repoRoot = fileURLToPath(new URL('../../', import.meta.url));

export interface Harness {
  config: UserConfig;
  outDir: string;
  page: string;
}

/** The page every harness loads: an empty root for React and the harness's module. */
function writePage(dir: string, title: string, entry: string): void {
  const text = `<!doctype html>
<html lang="zh-CN">
  <head>
    <meta charset="UTF-8" />
    <title>${title}</title>
    <script type="module" src="${relative(dir, entry)}"></script>
  </head>
  <body>
    <div id="root"></div>
  </body>
</html>
`;
  // Every test file that imports the harness writes its page, while another file's build may be
  // reading it: a page already there is left alone, and a new one appears whole.
  const file = `${dir}/index.html`;
  if (existsSync(file) && readFileSync(file, 'utf8') === text) return;
  mkdirSync(dir, { recursive: true });
  writeFileSync(`${file}.${process.pid}`, text);
  renameSync(`${file}.${process.pid}`, file);
}

/**
 * A harness whose module (`entry`, a file in the folder `dir`) builds with its page into
 * .build/e2e/<name>. The page is written at .build/harness-pages/<name>, the build's root.
 */
export function harness(name: string, dir: string, entry = 'harness.tsx'): Harness {
  const root = `${repoRoot}.build/harness-pages/${name}`;
  writePage(root, name, `${dir}${entry}`);
  const outDir = `${repoRoot}.build/e2e/${name}`;
  const page = 'index.html';
  const config: UserConfig = {
    ...sharedConfig,
    root,
    base: '/',
    logLevel: 'error',
    plugins: appConfig.plugins,
    legacy: appConfig.legacy,
    build: {
      outDir,
      emptyOutDir: true,
      rolldownOptions: { input: `${root}/${page}`, shimMissingExports: true },
      reportCompressedSize: false,
    },
  };
  return { config, outDir, page };
}

/** Builds the harness (unless another file of the run has) and serves it; `url` is its page. */
export async function serveHarness(built: Harness): Promise<{ server: StaticServer; url: string }> {
  await buildTestPage(built);
  const { outDir, page } = built;
  const server = await serveStatic(outDir);
  return { server, url: server.url(`/${page}`) };
}

/**
 * The harness page, loaded afresh before each test of the file in one browser, once `readyGlobal`
 * is on `window`. A page error, or a request beyond the page's own origin (data URLs are the page's
 * own bytes), fails the test; with `reachesService`, a page that mounts the whole application may
 * also ask the service: the built one, or the stand-in handed to it by `useServices`. With
 * `readyScreen`, a test starts once the screen with that test id shows.
 */
export function harnessPageForTests(
  built: Harness,
  readyGlobal: string,
  { reachesService = false, readyScreen = '' } = {},
): {
  readonly page: Page;
  run<T = void>(code: string): Promise<T>;
  readonly server: StaticServer;
  readonly requested: string[];
  useServices(addresses: ServiceAddresses): Promise<void>;
} {
  let server: StaticServer | undefined;
  let browser: BrowserSession | undefined;
  let services: ServiceAddresses | undefined;
  let errors: string[] = [];
  let requested: string[] = [];
  beforeAll(async () => {
    ({ server } = await serveHarness(built));
    browser = await openBrowser();
  }, 120_000);
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });
  beforeEach(async () => {
    const page = browser!.page;
    errors = collectPageErrors(page);
    requested = [];
    page.on('request', (request) => requested.push(request.url()));
    await page.goto(server!.url(`/${built.page}`));
    await page.waitForFunction((name) => name in window, readyGlobal);
    if (readyScreen) await page.getByTestId(readyScreen).waitFor();
  });
  afterEach(() => {
    expect(errors).toEqual([]);
    const elsewhere = requested.filter((address) => !address.startsWith('data:') && new URL(address).origin !== server!.origin);
    expect(reachesService ? requestsElsewhere(elsewhere, server!.origin, services) : elsewhere).toEqual([]);
    browser!.page.removeAllListeners();
  });
  return {
    get page() {
      return browser!.page;
    },
    get server() {
      return server!;
    },
    /**
     * Runs `code` in the page as the body of an async function, with every helper the harness
     * puts on `window.data` and `window.harness` (`Router`, `Navigation`, …) in scope by name.
     */
    run<T>(code: string) {
      return browser!.page.evaluate((code) => {
        const { data, harness } = window as unknown as Record<string, object | undefined>;
        const scope = { ...data, ...harness };
        return new Function(...Object.keys(scope), `return (async () => { ${code} })();`)(...Object.values(scope)) as Promise<T>;
      }, code);
    },
    /** The addresses the page has requested in the current test. */
    get requested() {
      return requested;
    },
    /**
     * Points the page at a test's own stand-ins from its next load on; call it in a `beforeAll`
     * registered after this harness, once the stand-ins are up.
     */
    async useServices(addresses) {
      services = addresses;
      await handAddressesToPages(browser!.context, addresses);
    },
  };
}
