// The writing road on the built application, only through what a writer sees: from an empty
// profile, create a book through its dialog, open its first chapter from the side list, write,
// add a second chapter and write there, switch back and forth, and reload: both texts come back
// exactly. Logged in against the stand-in service and a real mosquitto, a second profile of the
// same account receives both chapters once the broker tells it to pull.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startBroker } from '../devservice/mosquitto.mjs';
import { startService } from '../devservice/server.mjs';
import { codeLogin } from '../devservice/testSupport';
import {
  collectPageErrors,
  createBookFromShelf,
  cover,
  logInLocally,
  makeUserDataDir,
  openBrowser,
  pastClickLock,
  serveStatic,
  storedData,
  type BrowserSession,
  type ServiceAddresses,
  type StaticServer,
  shownText,
} from './support/index.ts';

// Two paragraphs each, with the punctuation and spacing a writer's text carries.
const firstText = '第一章的开头，风起了。\n  第二段：“你好”！';
const secondText = '第二章 second chapter…\n结尾';

let server: StaticServer;
const sessions: BrowserSession[] = [];
const errorLists: string[][] = [];

beforeAll(async () => {
  server = await serveStatic();
});
afterEach(async () => {
  for (const session of sessions.splice(0)) await session.close();
  for (const errors of errorLists.splice(0)) expect(errors).toEqual([]);
});
afterAll(async () => {
  await server?.close();
});

async function openProfile({ userDataDir, services }: { userDataDir?: string; services?: ServiceAddresses } = {}): Promise<Page> {
  const session = await openBrowser({ userDataDir, services });
  sessions.push(session);
  errorLists.push(collectPageErrors(session.page));
  await session.page.setViewportSize({ width: 1280, height: 800 });
  await session.page.goto(server.url());
  await session.page.getByTestId('screen-BookShelf').waitFor();
  return session.page;
}

const sideBar = (page: Page) => page.getByTestId('chapter-side-bar');
const row = (page: Page, name: string) => sideBar(page).getByText(name, { exact: true });
const editable = (page: Page) => page.locator('[data-slate-editor]');

/** Presses the chapter's row beside the editor and waits until the editor holds that chapter. */
async function openFromSideList(page: Page, name: string): Promise<void> {
  await row(page, name).click();
  await page.getByTestId('screen-Editor').getByText(name, { exact: true }).waitFor();
  await page.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
}

/**
 * Types the text with real key presses and returns the chapter's text as the editor shows it
 * then: the editor's typing rules (indents, blank lines between paragraphs) shape what is kept.
 */
async function typeInEditor(page: Page, text: string): Promise<string> {
  await editable(page).click();
  await page.keyboard.type(text);
  const lastLine = text.slice(text.lastIndexOf('\n') + 1);
  await expect.poll(() => shownText(page)).toContain(lastLine);
  return shownText(page);
}

/** Opens the book from its cover on the shelf and waits for its chapter list. */
async function openBook(page: Page, name: string): Promise<void> {
  await cover(page, name).first().click({ force: true });
  await row(page, '第一卷').waitFor();
}

/**
 * The road from the empty shelf (logged in) to two written chapters, ending on the first; returns
 * the two chapters' texts as the editor showed them.
 */
async function writeTwoChapters(page: Page, book: string): Promise<[string, string]> {
  await page.getByText('还没有创建书籍哦～').waitFor();
  await createBookFromShelf(page, book);
  await openBook(page, book);
  await openFromSideList(page, '第一章');
  const first = await typeInEditor(page, firstText);
  expect(first).toContain('第二段：“你好”！');

  // A second chapter through the volume's menu and the name dialog, which proposes "第二章".
  await pastClickLock(page);
  await row(page, '第一卷').click({ button: 'right' });
  await page.getByText('新建章节', { exact: true }).click();
  const field = page.getByPlaceholder('请输入章节名称');
  await expect.poll(() => field.inputValue()).toBe('第二章');
  await field.press('Enter');
  await field.waitFor({ state: 'detached' });

  await openFromSideList(page, '第二章');
  // Opened from the list, the empty chapter has the keyboard, and the editor indents its first line.
  expect((await shownText(page)).trim()).toBe('');
  const second = await typeInEditor(page, secondText);
  await openFromSideList(page, '第一章');
  expect(await shownText(page)).toBe(first);
  await openFromSideList(page, '第二章');
  expect(await shownText(page)).toBe(second);
  await openFromSideList(page, '第一章');
  return [first, second];
}

/**
 * Waits until the page's storage holds the last line of both chapters: the database writes to
 * IndexedDB on its own timer, and a reload drops what it has not written yet (the host has no
 * reload; its close waits for the page to store everything).
 */
async function expectBothStored(page: Page): Promise<void> {
  const lastLines = [firstText, secondText].map((text) => text.slice(text.lastIndexOf('\n') + 1).trim());
  await expect
    .poll(async () => {
      const stored = await storedData(page);
      return lastLines.map((line) => stored.includes(line));
    }, { timeout: 45_000, interval: 500 })
    .toEqual([true, true]);
}

/** Opens each chapter from the side list and expects the editor to show its text exactly. */
async function expectBothChapters(page: Page, [first, second]: [string, string]): Promise<void> {
  await openFromSideList(page, '第二章');
  await expect.poll(() => shownText(page)).toBe(second);
  await openFromSideList(page, '第一章');
  await expect.poll(() => shownText(page)).toBe(first);
}

describe('the writing road on one device', () => {
  it('keeps both chapters exactly through switches and a reload', { timeout: 120_000 }, async () => {
    const page = await openProfile({ userDataDir: await makeUserDataDir() });
    await logInLocally(page);
    const written = await writeTwoChapters(page, '路上的书');

    await expectBothStored(page);
    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    await openBook(page, '路上的书');
    await expectBothChapters(page, written);
  });
});

describe('the writing road with an account', () => {
  let broker: Awaited<ReturnType<typeof startBroker>>;
  let service: Awaited<ReturnType<typeof startService>>;
  beforeAll(async () => {
    broker = await startBroker();
    service = await startService({ broker: broker.service, print: () => {} });
  });
  afterAll(async () => {
    await service?.stop();
    await broker?.stop();
  });

  /** A fresh profile logged in as a login does (token stored, page loaded again), once its first pull is done. */
  async function loggedInProfile(token: string): Promise<{ page: Page; pulls: () => number }> {
    const page = await openProfile({ services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
    let pulls = 0;
    page.on('requestfinished', (request) => {
      if (new URL(request.url()).pathname === '/writer/sync/pull') pulls += 1;
    });
    await page.evaluate((value) => localStorage.setItem('ambit\\storage-token-key', value), token);
    await page.reload();
    await page.getByTestId('screen-BookShelf').waitFor();
    await expect.poll(() => pulls, { timeout: 30_000 }).toBeGreaterThan(0);
    return { page, pulls: () => pulls };
  }

  it('brings both chapters to a second profile of the account', { timeout: 180_000 }, async () => {
    const email = 'writing-road@example.com';
    const [desk, laptop] = [await codeLogin(service, email), await codeLogin(service, email)];
    const writer = await loggedInProfile(desk.token!);
    const reader = await loggedInProfile(laptop.token!);
    const pullsBefore = reader.pulls();

    const written = await writeTwoChapters(writer.page, '同步的书');

    // The reader pulls only on the broker's notice; then the book and both texts are in its storage.
    await expectBothStored(reader.page);
    expect(reader.pulls()).toBeGreaterThan(pullsBefore);

    await openBook(reader.page, '同步的书');
    // Which volumes are unfolded is each device's own: the reader unfolds the volume itself.
    await row(reader.page, '第一卷').click();
    await row(reader.page, '第二章').waitFor();
    await expectBothChapters(reader.page, written);
  });
});
