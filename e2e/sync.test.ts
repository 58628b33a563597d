// The sync driver in Chromium, on real IndexedDB and real cross-origin requests to the stand-in
// service: a first sync in pages, a push, and a restart that carries on from the stored pull.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startService } from '../devservice/server.mjs';
import { codeLogin } from '../devservice/testSupport';
import { otherDevice, serverBook } from '../web/account/sync/serverTesting';
import { syncHarness } from './fixtures/sync-harness.config.ts';
import { serveHarness } from './support/harness.ts';
import { makeUserDataDir, openBrowser, type BrowserSession, type StaticServer } from './support/index.ts';

let server: StaticServer;
let url: string;
let service: Awaited<ReturnType<typeof startService>>;
const sessions: BrowserSession[] = [];

beforeAll(async () => {
  ({ server, url } = await serveHarness(syncHarness));
  service = await startService({ pageSize: 2, print: () => {} });
}, 120_000);
afterAll(async () => {
  await server?.close();
  await service?.stop();
});
afterEach(async () => {
  while (sessions.length) await sessions.pop()!.close();
});

async function open(userDataDir: string, token: string): Promise<Page> {
  const session = await openBrowser({ userDataDir });
  sessions.push(session);
  await session.page.goto(url);
  await session.page.waitForFunction(() => 'syncPage' in window);
  await session.page.evaluate(({ base, token }) => window.syncPage.logIn(base, token), { base: service.url, token });
  return session.page;
}

const lastPulledAt = (query: string) => query.match(/^last_pulled_at=([^&]*)&/)![1];

describe('sync in Chromium', () => {
  it('pulls in pages, pushes a change, and after a restart pulls only what is new', async () => {
    const { token } = await codeLogin(service, 'browser@example.com');
    const device = otherDevice(await codeLogin(service, 'browser@example.com'));
    await device.push('t_book', ['b1', 'b2', 'b3'].map((id) => serverBook(id)));
    const profile = await makeUserDataDir();

    let tab = await open(profile, token!);
    const first = await tab.evaluate(() => window.syncPage.mountProvider('browser-user'));
    expect(first.books).toBe(3);
    expect(first.pulls[0].query).toBe('last_pulled_at=null&schema_version=1&migration=null&paged=true');
    expect(lastPulledAt(first.pulls[1].query)).toBe(String(first.pulls[0].timestamp));

    const pushed = await tab.evaluate(() => window.syncPage.changeAndPush(1));
    expect(pushed.unsynced).toBe(false);
    expect((await device.records('t_book')).map((book) => book.name).sort()).toEqual(['b1改', 'b2', 'b3']);
    const stoppedAt = pushed.pulls.at(-1)!.timestamp;

    // The host has the page write its database to storage before the window closes.
    await tab.evaluate(() => window.syncPage.flush());
    await sessions.pop()!.close();
    await device.push('t_book', [serverBook('b4')]);
    tab = await open(profile, token!);
    const again = await tab.evaluate(() => window.syncPage.mountProvider('browser-user'));
    expect(again.books).toBe(4);
    expect(lastPulledAt(again.pulls[0].query)).toBe(String(stoppedAt));
  });
});
