// The book shelf of the built page in Chromium, from an empty profile: a book created through the
// shelf's "more" sheet and the name dialog, exported as the browser's download, imported back as a
// second book with the same chapters, and moved to the trash through its confirmation.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import {
  collectPageErrors,
  cover,
  logInLocally,
  openBrowser,
  pressInBookMenu,
  serveStatic,
  storedData,
  submitBookName,
  type BrowserSession,
  type StaticServer,
} from './support/index.ts';

let server: StaticServer;
let session: BrowserSession;
let downloads: string;

beforeAll(async () => {
  server = await serveStatic();
  session = await openBrowser();
  downloads = await mkdtemp(join(tmpdir(), 'shelf-'));
});

afterAll(async () => {
  await session?.close();
  await server?.close();
  await rm(downloads, { recursive: true, force: true });
});

const shelf = (page: Page) => page.getByTestId('screen-BookShelf');
const occurrences = async (page: Page, text: string) => (await storedData(page)).split(text).length - 1;

it('creates, exports, imports back and trashes a book from the shelf', { timeout: 120_000 }, async () => {
  const { page } = session;
  const errors = collectPageErrors(page);
  await page.goto(server.url());
  await shelf(page).getByText('还没有创建书籍哦～').waitFor();
  await logInLocally(page);

  // The header's "more" button opens the shelf sheet; with no book it offers no sorting.
  await openShelfSheet(page);
  expect(await page.getByText('书籍排序', { exact: true }).count()).toBe(0);
  await page.getByText('新建书籍', { exact: true }).click();
  await submitBookName(page, '山海札记');
  await expect.poll(() => occurrences(page, '第一章'), { timeout: 30_000 }).toBeGreaterThan(0);
  const chaptersOfOne = await occurrences(page, '第一章');

  const [download] = await Promise.all([page.waitForEvent('download'), pressInBookMenu(page, '山海札记', '导出书籍')]);
  expect(download.suggestedFilename()).toBe('山海札记.zip');
  const archive = join(downloads, download.suggestedFilename());
  await download.saveAs(archive);
  await page.getByText('书籍导出成功！').waitFor();

  await openShelfSheet(page);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.getByText('导入书籍', { exact: true }).click()]);
  await chooser.setFiles(archive);
  await page.getByText('书籍导入成功！').waitFor();
  await expect.poll(() => cover(page, '山海札记').count()).toBe(2);
  await expect.poll(() => occurrences(page, '第一章'), { timeout: 30_000 }).toBe(2 * chaptersOfOne);

  await pressInBookMenu(page, '山海札记', '删除书籍');
  await page.getByText('确定要删除该书籍吗？', { exact: false }).waitFor();
  await page.getByText('删除', { exact: true }).click();
  await expect.poll(() => cover(page, '山海札记').count()).toBe(1);
  expect(errors).toEqual([]);
});

async function openShelfSheet(page: Page): Promise<void> {
  await page.getByTestId('shelf-more').click();
  await page.getByText('书籍回收站', { exact: true }).waitFor();
}

it('draws a book’s name on a frosted label as wide as its cover, in the dark palette too', { timeout: 120_000 }, async () => {
  const { page } = session;
  const errors = collectPageErrors(page);
  await page.goto(server.url());
  await page.evaluate(() => localStorage.setItem('themes\\preferred_app_color_scheme_key', 'dark'));
  await page.reload();
  await shelf(page).waitFor();
  await logInLocally(page);
  await openShelfSheet(page);
  await page.getByText('新建书籍', { exact: true }).click();
  await submitBookName(page, '夜航船');

  // The name's label and the cover image are the two children of the cover's cell.
  const [image, label] = await cover(page, '夜航船')
    .first()
    .evaluate((name) => {
      const labelBox = name.parentElement!;
      return [labelBox.parentElement!.firstElementChild!, labelBox].map((element) => {
        const { left, width } = element.getBoundingClientRect();
        return { left: Math.round(left), width: Math.round(width) };
      });
    });
  expect(label).toEqual(image);
  expect(await shelf(page).evaluate((element) => getComputedStyle(element).backgroundColor)).toBe('rgb(22, 22, 34)');

  await page.evaluate(() => localStorage.removeItem('themes\\preferred_app_color_scheme_key'));
  expect(errors).toEqual([]);
});
