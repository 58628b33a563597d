// A new book cover through the stand-in service in Chromium: the picked picture is uploaded once
// into the "book_cover" folder and the returned address becomes the cover; a failed upload writes
// nothing, keeps the old cover and leaves the screen open with the picked picture.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startBroker } from '../devservice/mosquitto.mjs';
import { startService } from '../devservice/server.mjs';
import { codeLogin } from '../devservice/testSupport';
import { shelfHarness } from './fixtures/shelf-harness/vite.config.ts';
import { serveHarness } from './support/harness.ts';
import { atRest, collectPageErrors, openBrowser, type BrowserSession, type StaticServer } from './support/index.ts';

let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
let server: StaticServer;
let session: BrowserSession;
let page: Page;

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
  ({ server } = await serveHarness(shelfHarness));
  session = await openBrowser({ services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
  page = session.page;
}, 120_000);

afterAll(async () => {
  await session?.close();
  await server?.close();
  await service?.stop();
  await broker?.stop();
});

const inPage = <T>(code: string): Promise<T> =>
  page.evaluate(`(async () => { const { Router } = window.harness; const data = window.shelf; ${code} })()`) as Promise<T>;

const storedCover = (id: string) => inPage<string | null>(`return (await data.BookRepository.findBookById(${JSON.stringify(id)})).cover;`);

/** A PNG drawn by the browser. */
async function png(): Promise<Buffer> {
  const data = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = 300;
    canvas.height = 400;
    const context = canvas.getContext('2d')!;
    context.fillStyle = '#3a6';
    context.fillRect(0, 0, 300, 400);
    return canvas.toDataURL('image/png').split(',')[1];
  });
  return Buffer.from(data, 'base64');
}

/** Presses the cover, answers the file dialog with a picture and confirms the crop. */
async function pickCover(): Promise<void> {
  const picture = await png();
  await atRest(page, '[data-testid="book-info-cover"]');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.getByTestId('book-info-cover').first().click()]);
  await chooser.setFiles({ name: '封面.png', mimeType: 'image/png', buffer: picture });
  await page.getByText('确定', { exact: true }).click();
  await page.getByText('确定', { exact: true }).waitFor({ state: 'detached' });
}

const saveButton = () => page.getByRole('button', { name: '保存', exact: true });

it('uploads a picked cover once and keeps the old cover when an upload fails', { timeout: 180_000 }, async () => {
  const errors = collectPageErrors(page);
  const { token } = await codeLogin(service, 'cover@example.com');
  await page.goto(server.url(`/${shelfHarness.page}`));
  await page.getByTestId('screen-BookShelf').waitFor();
  await page.evaluate((value) => localStorage.setItem('ambit\\storage-token-key', value), token!);
  await page.reload();
  await page.waitForFunction(() => 'shelf' in window && 'harness' in window);
  await page.getByTestId('screen-BookShelf').waitFor();

  const uploads: string[] = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/basic/upload/file') uploads.push(request.url());
  });
  const bookId = await inPage<string>(`return data.BookRepository.saveBook({ name: '有封面的书' });`);
  const openInfo = () => inPage(`Router.openBookInfo({ bookId: ${JSON.stringify(bookId)} });`);

  await openInfo();
  await pickCover();
  await saveButton().click();
  await page.getByText('保存成功').waitFor();
  expect(uploads).toHaveLength(1);
  // The service files an upload under its "folder" field.
  const uploaded = await storedCover(bookId);
  expect(uploaded).toMatch(new RegExp(`^${service.url}/files/book_cover/.+\\.jpg$`));
  const served = await fetch(uploaded!);
  expect([served.status, served.headers.get('content-type')]).toEqual([200, 'image/jpeg']);

  // The shelf shows the new cover once the screen has closed.
  await page.getByTestId('screen-BookInfo').waitFor({ state: 'detached' });
  await page.locator(`[data-testid="screen-BookShelf"] img[src="${uploaded}"]`).first().waitFor({ state: 'attached' });

  await page.route('**/basic/upload/file', (route) => route.abort('connectionrefused'));
  await openInfo();
  await pickCover();
  await saveButton().click();
  await page.locator('[data-testid="screen-BookInfo"]').waitFor();
  await expect.poll(() => uploads.length).toBe(2);
  // The error toast tells the transport's words; no success is announced.
  const toastText = async () => (await page.getByTestId('toast').allTextContents()).join('|');
  await expect.poll(toastText).toBe('Network Error');
  expect(await storedCover(bookId)).toBe(uploaded);
  expect(await saveButton().getAttribute('aria-disabled')).not.toBe('true');
  // The refused connection is the one error the page reports.
  expect(errors.filter((error) => !error.includes('/basic/upload/file'))).toEqual([]);
});
