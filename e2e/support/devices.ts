// A device of a logged-in account: a Chromium with a profile of its own (opened with the test's
// stand-in service and broker) on the built page.
import type { Page } from 'playwright-core';
import { expect } from 'vitest';
import { collectPageErrors } from './browser.ts';

export interface Device {
  page: Page;
  errors: string[];
  /** The sync pulls the page has completed so far. */
  pulls: string[];
}

/**
 * Opens the page at `url` and logs in the way a login does: the token goes into the
 * settings store, and the page is loaded again. Resolves once a pull has finished, which the page
 * makes only with the account's own database open.
 */
export async function logInDevice(page: Page, url: string, token: string): Promise<Device> {
  const errors = collectPageErrors(page);
  const pulls: string[] = [];
  page.on('requestfinished', (request) => {
    if (new URL(request.url()).pathname === '/writer/sync/pull') pulls.push(request.url());
  });
  await page.goto(url);
  await page.getByTestId('screen-BookShelf').waitFor();
  await page.evaluate((value) => localStorage.setItem('ambit\\storage-token-key', value), token);
  await page.reload();
  await page.getByTestId('screen-BookShelf').waitFor();
  await expect.poll(() => pulls.length, { timeout: 30_000 }).toBeGreaterThan(0);
  return { page, errors, pulls };
}
