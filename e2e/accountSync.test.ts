// Two devices of one account, each a Chromium with its own profile on the built page, against the
// stand-in service and a real mosquitto, whose addresses the pages are given. A chapter written on
// one device reaches the other, which pulls only because the broker told it "sync_data" after the
// first device's push.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startBroker } from '../devservice/mosquitto.mjs';
import { startService } from '../devservice/server.mjs';
import { codeLogin } from '../devservice/testSupport';
import { logInDevice, openBrowser, openNewBookInEditor, serveStatic, storedData, type BrowserSession, type Device, type StaticServer } from './support/index.ts';

let broker: Awaited<ReturnType<typeof startBroker>>;
let service: Awaited<ReturnType<typeof startService>>;
let server: StaticServer;
const sessions: BrowserSession[] = [];

beforeAll(async () => {
  broker = await startBroker();
  service = await startService({ broker: broker.service, print: () => {} });
  server = await serveStatic();
});

afterAll(async () => {
  for (const session of sessions) await session.close();
  await server?.close();
  await service?.stop();
  await broker?.stop();
});

async function openLoggedIn(token: string): Promise<Device> {
  const session = await openBrowser({ services: { apiBaseUrl: service.url, brokerUrl: broker.url } });
  sessions.push(session);
  return logInDevice(session.page, server.url(), token);
}

it('a chapter written on one device appears on the other after the broker\'s "sync_data"', { timeout: 120_000 }, async () => {
  const email = 'two-devices@example.com';
  const [desk, laptop] = [await codeLogin(service, email), await codeLogin(service, email)];
  const writer = await openLoggedIn(desk.token!);
  const reader = await openLoggedIn(laptop.token!);
  const pullsBefore = reader.pulls.length;
  // The reader has the account's (empty) database open: its shelf is empty.
  await reader.page.getByText('还没有创建书籍哦～').waitFor();

  await openNewBookInEditor(writer.page);
  await writer.page.locator('[data-slate-editor]').click();
  await writer.page.keyboard.type('两台设备同步的一段文字');

  // The book reaches the reader's shelf, and the chapter's text its storage.
  await expect.poll(() => reader.page.getByText('还没有创建书籍哦～').count(), { timeout: 30_000 }).toBe(0);
  await expect.poll(() => storedData(reader.page), { timeout: 30_000, interval: 500 }).toContain('两台设备同步的一段文字');
  expect(reader.pulls.length).toBeGreaterThan(pullsBefore);

  expect(writer.errors).toEqual([]);
  expect(reader.errors).toEqual([]);
});
