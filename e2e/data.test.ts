// The local data store on real IndexedDB in Chromium: what is written survives reloads,
// browser restarts and changes of user.
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { dataHarness } from './fixtures/vite.config.ts';
import { serveHarness } from './support/harness.ts';
import { makeUserDataDir, openBrowser, type BrowserSession, type StaticServer } from './support/index.ts';

let server: StaticServer;
let url: string;
const sessions: BrowserSession[] = [];

beforeAll(async () => {
  ({ server, url } = await serveHarness(dataHarness));
}, 120_000);
afterAll(async () => server?.close());
afterEach(async () => {
  while (sessions.length) await sessions.pop()!.close();
});

async function open(userDataDir: string): Promise<Page> {
  const session = await openBrowser({ userDataDir });
  sessions.push(session);
  await session.page.goto(url);
  await session.page.waitForFunction(() => 'data' in window);
  return session.page;
}

async function closeAll() {
  while (sessions.length) await sessions.pop()!.close();
}

/** Opens the user's database and saves a chapter holding `text`; resolves to its id. */
const writeChapter = (page: Page, user: string | undefined, text: string) =>
  page.evaluate(
    async ({ user, text }) => {
      const { DBManager, saveBookWithFirstChapter, saveChapterContent } = window.data;
      DBManager.init(user);
      const { chapterId } = await saveBookWithFirstChapter(text);
      await saveChapterContent({ id: chapterId, content: text });
      return chapterId;
    },
    { user, text },
  );

/** The texts of every chapter of every book of the user, by book name. */
const readTexts = (page: Page, user: string | undefined) =>
  page.evaluate(async (user) => {
    const { DBManager, BookRepository, findBookExportFiles } = window.data;
    DBManager.init(user);
    const texts: string[] = [];
    for (const book of await BookRepository.findBooks()) {
      for (const file of (await findBookExportFiles(book.id)).files) texts.push(file.content);
    }
    return texts.sort();
  }, user);

const status = (page: Page) => page.evaluate(() => window.data.DatabaseHealth.status.state);

describe('the local database in Chromium', () => {
  it('keeps what was written across a reload, and reports it as stored', async () => {
    const page = await open(await makeUserDataDir());
    await writeChapter(page, 'u1', '第一章的正文');
    await page.waitForTimeout(1200);
    expect(await status(page)).toBe('stored');
    await page.reload();
    await page.waitForFunction(() => 'data' in window);
    expect(await readTexts(page, 'u1')).toEqual(['第一章的正文']);
  });

  it('a write followed at once by a flush survives closing the browser', async () => {
    const profile = await makeUserDataDir();
    const page = await open(profile);
    await page.evaluate(async () => {
      const { DBManager, saveBookWithFirstChapter, saveChapterContent } = window.data;
      DBManager.init('u1');
      const { chapterId } = await saveBookWithFirstChapter('书');
      await saveChapterContent({ id: chapterId, content: '刚写下的一行' });
      await DBManager.flush();
    });
    await closeAll();
    expect(await readTexts(await open(profile), 'u1')).toEqual(['刚写下的一行']);
  });

  it('reports a stored database that cannot be opened instead of working on in memory', async () => {
    const page = await open(await makeUserDataDir());
    const seen = await page.evaluate(async () => {
      // A database of that name at a version this store does not know refuses to open.
      await new Promise((resolve, reject) => {
        const request = indexedDB.open('quarn_db_broken', 5);
        request.onsuccess = () => resolve(request.result.close());
        request.onerror = () => reject(request.error);
      });
      const { DBManager, DatabaseHealth, BookRepository } = window.data;
      const states: string[] = [];
      DatabaseHealth.subscribe((status) => states.push(status.state));
      DBManager.init('broken');
      await BookRepository.findBooks().catch(() => undefined);
      return states;
    });
    expect(seen).toEqual(['opening', 'openFailed']);
  });

  it('switching users A, B, A loses nothing of either', async () => {
    const profile = await makeUserDataDir();
    const page = await open(profile);
    await writeChapter(page, 'a', '甲一');
    // The switch happens while A's last write is still only in memory.
    await writeChapter(page, 'b', '乙一');
    await writeChapter(page, 'a', '甲二');
    await writeChapter(page, '', '未登录');
    await writeChapter(page, 'a', '甲三');
    await page.evaluate(() => window.data.DBManager.flush());
    // Long enough for any timer of an earlier object to have written.
    await page.waitForTimeout(1500);
    await closeAll();
    const reopened = await open(profile);
    expect(await readTexts(reopened, 'a')).toEqual(['甲一', '甲三', '甲二']);
    expect(await readTexts(reopened, 'b')).toEqual(['乙一']);
    expect(await readTexts(reopened, undefined)).toEqual(['未登录']);
  });
});
