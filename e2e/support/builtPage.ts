// The built page, served on loopback and loaded once for all the tests of a file in one browser,
// with its page errors and every address it requested kept for the file's checks.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { collectPageErrors, openBrowser, type BrowserOptions, type BrowserSession } from './browser.ts';
import { serveStatic, type StaticServer } from './server.ts';

export function builtPageForFile({ viewport, readyScreen = '' }: Pick<BrowserOptions, 'viewport'> & { readyScreen?: string } = {}) {
  let server: StaticServer | undefined;
  let browser: BrowserSession | undefined;
  let errors: string[] = [];
  const requested: string[] = [];
  beforeAll(async () => {
    server = await serveStatic();
    browser = await openBrowser(viewport ? { viewport } : {});
    errors = collectPageErrors(browser.page);
    browser.context.on('request', (request) => requested.push(request.url()));
    await browser.page.goto(server.url(), { waitUntil: 'load' });
    if (readyScreen) await browser.page.getByTestId(readyScreen).waitFor();
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });
  return {
    get server(): StaticServer {
      return server!;
    },
    get page(): Page {
      return browser!.page;
    },
    /** The page's errors so far. */
    get errors(): string[] {
      return errors;
    },
    /** Every address the page has requested so far. */
    requested,
  };
}
