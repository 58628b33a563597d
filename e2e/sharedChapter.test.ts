// One chapter open on two devices of an account, each a Chromium with its own profile on the built
// page, against the stand-in service and a real mosquitto. What one device writes shows in the other's
// open editor; when both write at once, no typed words end up only in a window: each is in the
// chapter's text or in a local snapshot that the snapshot screen shows, and a writer whose saved
// words the other device's text replaced is told where they are.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startBroker } from '../devservice/mosquitto.mjs';
import { startService } from '../devservice/server.mjs';
import { codeLogin } from '../devservice/testSupport';
import {
  cover,
  logInDevice,
  openBrowser,
  openNewBookInEditor,
  pastClickLock,
  serveStatic,
  storedData,
  type BrowserSession,
  type Device,
  type StaticServer,
  shownText,
} from './support/index.ts';

/** Long enough for an autosave, a push, the broker's notice and the other device's pull on a loaded machine. */
const syncPatience = { timeout: 90_000, interval: 250 };

let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
let server: StaticServer;
const sessions: BrowserSession[] = [];
const devices: Device[] = [];
let accounts = 0;

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
  server = await serveStatic();
});
afterEach(async () => {
  for (const session of sessions.splice(0)) await session.close();
  for (const { errors } of devices.splice(0)) expect(errors).toEqual([]);
});
afterAll(async () => {
  await server?.close();
  await service?.stop();
  await broker?.stop();
});

const editable = (page: Page) => page.locator('[data-slate-editor]');

async function openLoggedIn(token: string): Promise<Device> {
  const session = await openBrowser({ services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
  sessions.push(session);
  const device = await logInDevice(session.page, server.url(), token);
  devices.push(device);
  return device;
}

/**
 * Two devices of a new account with one chapter open in both: the first creates the book and writes
 * the opening, the second opens the book once that opening is in its storage.
 */
async function sameChapterOnTwoDevices(opening: string): Promise<[Page, Page]> {
  accounts += 1;
  const email = `shared-chapter-${accounts}@example.com`;
  const [desk, laptop] = [await codeLogin(service, email), await codeLogin(service, email)];
  const first = (await openLoggedIn(desk.token!)).page;
  const second = (await openLoggedIn(laptop.token!)).page;

  await openNewBookInEditor(first, '同一章');
  await editable(first).click();
  await first.keyboard.type(opening);
  await expect.poll(() => storedData(second), syncPatience).toContain(opening);
  await cover(second, '同一章').first().click({ force: true });
  await second.locator('[data-testid="screen-Editor"]:not([aria-busy="true"])').waitFor();
  await expect.poll(() => shownText(second)).toContain(opening);
  return [first, second];
}

/** Writes `words` at the end of the chapter in one input, as an input method commits them. */
async function writeAtEnd(page: Page, words: string): Promise<void> {
  await editable(page).click();
  await page.keyboard.press('Control+End');
  await page.keyboard.insertText(words);
}

/** Leaves the book the way a writer does, through the button that closes it. */
async function closeBook(page: Page): Promise<void> {
  await page.getByTestId('book-close').click();
  await page.getByTestId('screen-Editor').waitFor({ state: 'detached' });
}

/** Keeps the text of every toast that comes on screen from now on, for `toastsShown`. */
async function recordToasts(page: Page): Promise<void> {
  await page.evaluate(() => {
    const shown: string[] = [];
    Object.assign(window, { toastsShown: shown });
    new MutationObserver(() => {
      for (const toast of document.querySelectorAll('[data-testid="toast"]')) {
        if (toast.textContent && shown.at(-1) !== toast.textContent) shown.push(toast.textContent);
      }
    }).observe(document.body, { childList: true, subtree: true, characterData: true });
  });
}
const toastsShown = (page: Page) => page.evaluate(() => (window as unknown as { toastsShown: string[] }).toastsShown);

/**
 * Opens the chapter's local snapshots from the chapter menu and selects the versions in the list one
 * after the other until the shown one holds `words`; leaves the screen open.
 */
async function findInSnapshots(page: Page, words: string): Promise<void> {
  await pastClickLock(page);
  await page.getByTestId('editor-toolbar-category').click();
  await page.getByTestId('chapter-menu').getByText('本地快照', { exact: true }).click();
  const screen = page.getByTestId('screen-LocalBackup');
  const versions = screen.locator('[role="button"][aria-selected]');
  // The text shows once the comparison of the selected version is ready.
  const shownVersion = async (index: number) => {
    await expect.poll(() => versions.nth(index).getAttribute('aria-selected')).toBe('true');
    return screen.locator('[data-testid="version-text"][data-complete="true"]').textContent();
  };
  await versions.first().waitFor();
  for (let index = 0; ; index++) {
    expect(index, `no snapshot holds "${words}"`).toBeLessThan(await versions.count());
    if (index > 0) await versions.nth(index).click();
    if ((await shownVersion(index))?.includes(words)) return;
  }
}

describe('one chapter open on two devices', () => {
  it('what one device writes shows in the other’s open editor, whose caret stays where it was', { timeout: 240_000 }, async () => {
    const [writing, looking] = await sameChapterOnTwoDevices('开头一句。');
    await editable(looking).click();
    await looking.keyboard.press('Control+Home');

    await writeAtEnd(writing, '他处续写的第二句。');
    await expect.poll(() => shownText(looking), syncPatience).toContain('开头一句。他处续写的第二句。');
    await looking.keyboard.insertText('乙');
    await expect.poll(() => shownText(looking)).toMatch(/^乙\s*开头一句。他处续写的第二句。$/);

    await closeBook(writing);
    await closeBook(looking);
  });

  it('when both write at once, every typed word stays in the text or in a snapshot', { timeout: 240_000 }, async () => {
    const pages = await sameChapterOnTwoDevices('开头一句。');
    // No character in common, so no comparison of two versions can interleave them.
    const typed = ['春眠不觉晓', '处处闻啼鸟'];

    await Promise.all(pages.map((page, index) => writeAtEnd(page, typed[index])));

    // Both editors come to show the same text, and both devices store it.
    await expect.poll(async () => new Set(await Promise.all(pages.map(shownText))).size, syncPatience).toBe(1);
    const agreed = await shownText(pages[0]);
    for (const page of pages) await expect.poll(() => storedData(page), syncPatience).toContain(agreed.trim());

    for (const words of typed.filter((words) => !agreed.includes(words))) {
      const kept = await Promise.all(pages.map(async (page) => (await storedData(page)).includes(words)));
      const page = pages[kept.indexOf(true)];
      expect(page, `"${words}" is neither in the text nor in a snapshot`).toBeDefined();
      await findInSnapshots(page, words);
      await page.getByTestId('stack-back').filter({ visible: true }).click();
      await page.getByTestId('screen-LocalBackup').waitFor({ state: 'detached' });
    }

    for (const page of pages) await closeBook(page);
  });

  it('a text from the other device that replaces words saved here says they are in a snapshot', { timeout: 240_000 }, async () => {
    const [saving, replacing] = await sameChapterOnTwoDevices('开头一句。');
    await recordToasts(saving);
    await writeAtEnd(saving, '甲写的第二句。');
    await saving.keyboard.press('Control+s');
    await expect.poll(() => toastsShown(saving)).toContain('保存成功');

    // The other device takes that text in, then writes its own over all of it.
    await expect.poll(() => shownText(replacing), syncPatience).toContain('甲写的第二句。');
    await editable(replacing).click();
    await replacing.keyboard.press('Control+a');
    await replacing.keyboard.insertText('乙重写的全文。');

    await expect.poll(() => shownText(saving), syncPatience).toBe('乙重写的全文。');
    await expect.poll(() => toastsShown(saving)).toContain('他处改写，本机内容已存为本地快照！');
    await findInSnapshots(saving, '开头一句。甲写的第二句。');
    await saving.getByTestId('stack-back').filter({ visible: true }).click();
    await saving.getByTestId('screen-LocalBackup').waitFor({ state: 'detached' });

    await closeBook(saving);
    await closeBook(replacing);
  });
});
