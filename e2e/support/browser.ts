// Launches Debian's Chromium through playwright-core with a profile of its own.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium, type BrowserContext, type Page } from 'playwright-core';
import { handAddressesToPages, isRefusedServiceConnection, type ServiceAddresses } from './serviceAddresses.ts';
import { chromiumPath } from './paths.ts';

/** Flags for every launch: headless, quiet, and no traffic of Chromium's own. */
export const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export interface BrowserOptions {
  /**
   * Profile folder to use. A fresh temporary one is made when absent and deleted on close;
   * a given one is kept, so a test can close the browser and open the same profile again
   * (IndexedDB, local storage).
   */
  userDataDir?: string;
  /** Window size; 1280×800 by default. */
  viewport?: { width: number; height: number };
  /** Page locale (navigator.language); "zh-CN" by default. */
  locale?: string;
  /** Extra Chromium flags. */
  args?: string[];
  /** The test's own stand-in service and broker, which the pages reach in place of the built addresses. */
  services?: ServiceAddresses;
}

export interface BrowserSession {
  context: BrowserContext;
  /** The context's first tab. */
  page: Page;
  userDataDir: string;
  /** Closes the browser and, when the profile was made here, deletes it. */
  close(): Promise<void>;
}

/** Makes an empty profile folder, for tests that reopen one profile across launches. */
export function makeUserDataDir(): Promise<string> {
  return mkdtemp(join(tmpdir(), 'yanzhou-e2e-'));
}

export async function openBrowser(options: BrowserOptions = {}): Promise<BrowserSession> {
  const ownDir = options.userDataDir === undefined;
  const userDataDir = options.userDataDir ?? (await makeUserDataDir());
  let context: BrowserContext;
  try {
    context = await chromium.launchPersistentContext(userDataDir, {
      executablePath: chromiumPath,
      headless: true,
      args: [...chromiumArgs, ...(options.args ?? [])],
      viewport: options.viewport ?? { width: 1280, height: 800 },
      locale: options.locale ?? 'zh-CN',
      timeout: 30_000,
    });
  } catch (error) {
    if (ownDir) await rm(userDataDir, { recursive: true, force: true });
    throw error;
  }
  if (options.services) await handAddressesToPages(context, options.services);
  const page = context.pages()[0] ?? (await context.newPage());
  return {
    context,
    page,
    userDataDir,
    close: async () => {
      await context.close();
      if (ownDir) await rm(userDataDir, { recursive: true, force: true });
    },
  };
}

/**
 * Starts recording the page's uncaught errors and console errors; read the array at the end of a test.
 * The browser's own failed request for /favicon.ico is not counted (the page ships no icon yet).
 */
// The database library replaces a brand-new local database once at first start; while its own
// opening connection is still closing, IndexedDB reports the delete as blocked, and the library
// logs that as an error although the delete completes a moment later.
const firstStartNotice = /Deleting database failed because it's blocked by another connection/;

export function collectPageErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() !== 'error') return;
    if (new URL(message.location().url || 'about:blank').pathname === '/favicon.ico') return;
    if (firstStartNotice.test(message.text())) return;
    if (isRefusedServiceConnection(message.text(), message.location().url)) return;
    errors.push(`console.error: ${message.text()} (${message.location().url})`);
  });
  return errors;
}
