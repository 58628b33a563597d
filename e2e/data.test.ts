// The local data store on real IndexedDB in Chromium: what is written survives reloads,
// browser restarts and changes of user.
import type Loki from 'lokijs';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { dataHarness } from './fixtures/data-harness/vite.config.ts';
import { serveHarness } from './support/harness.ts';
import { afterPageTimers, makeUserDataDir, openBrowser, storedData, type BrowserSession, type StaticServer } from './support/index.ts';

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

type StoredRecord = { key: string; value: string };

/** The records of one of the page's IndexedDB databases, as LokiJS's store keeps them. */
const records = (page: Page, dbName: string) =>
  page.evaluate(
    (dbName) =>
      new Promise<StoredRecord[]>((resolve, reject) => {
        const request = indexedDB.open(dbName);
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const all = request.result.transaction('LokiIncrementalData').objectStore('LokiIncrementalData').getAll();
          all.onerror = () => reject(all.error);
          all.onsuccess = () => {
            request.result.close();
            resolve(all.result);
          };
        };
      }),
    dbName,
  );

/** Stores `changed` (null deletes the record) in one of the page's databases. */
const damage = (page: Page, dbName: string, changed: [string, string | null][]) =>
  page.evaluate(
    ({ dbName, changed }) =>
      new Promise<void>((resolve, reject) => {
        const request = indexedDB.open(dbName);
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const tx = request.result.transaction('LokiIncrementalData', 'readwrite');
          const store = tx.objectStore('LokiIncrementalData');
          for (const [key, value] of changed) {
            if (value === null) store.delete(key);
            else store.put({ key, value });
          }
          tx.oncomplete = () => {
            request.result.close();
            resolve();
          };
          tx.onabort = () => reject(tx.error);
        };
      }),
    { dbName, changed },
  );

const databaseNames = (page: Page) =>
  page.evaluate(async () => (await indexedDB.databases()).map((database) => database.name!).sort());

describe('the local database in Chromium', () => {
  it('keeps what was written across a reload, and reports it as stored', async () => {
    const page = await open(await makeUserDataDir());
    await writeChapter(page, 'u1', '第一章的正文');
    // The autosave has written it once the database's records hold the text.
    await expect.poll(async () => (await records(page, 'quarn_db_u1')).some((record) => record.value.includes('第一章的正文'))).toBe(true);
    await expect.poll(() => status(page)).toBe('stored');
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

  it.each([
    ['at a version this store does not know', 5, null],
    ["without the store's own object store", 1, 'notes'],
  ])('reports a stored database %s, and neither deletes it nor writes into it or in its place', async (_, version, store) => {
    const page = await open(await makeUserDataDir());
    const seen = await page.evaluate(
      async ({ version, store }) => {
        const request = <T>(r: IDBRequest<T>) =>
          new Promise<T>((resolve, reject) => {
            r.onsuccess = () => resolve(r.result);
            r.onerror = () => reject(r.error);
          });
        const opening = indexedDB.open('quarn_db_broken', version);
        opening.onupgradeneeded = () => store && opening.result.createObjectStore(store).put('一条笔记', 1);
        (await request(opening)).close();

        const { DBManager, DatabaseHealth, BookRepository, saveBookWithFirstChapter } = window.data;
        const states: string[] = [];
        DatabaseHealth.subscribe((status) => states.push(status.state));
        DBManager.init('broken');
        await BookRepository.findBooks().catch(() => undefined);
        const saved = await saveBookWithFirstChapter('新书').then(
          () => 'saved',
          () => 'refused',
        );
        await DBManager.flush().catch(() => undefined);
        // Kept on purpose, on the page's own clock: nothing later shows that no save comes. Timers
        // fire in the order they fall due, so once this one (longer than the store's 500 ms save
        // timer, set after it) has fired, any save left for that timer has begun, and the reads
        // below wait for it.
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 600))));
        const databases = await indexedDB.databases();
        const db = await request(indexedDB.open('quarn_db_broken'));
        const kept = store ? await request(db.transaction(store).objectStore(store).getAll()) : [];
        db.close();
        return { states, saved, databases, kept };
      },
      { version, store },
    );
    expect(seen.states).toEqual(['opening', 'openFailed']);
    expect(seen.saved).toBe('refused');
    expect(seen.databases).toEqual([{ name: 'quarn_db_broken', version }]);
    expect(seen.kept).toEqual(store ? ['一条笔记'] : []);
  });

  it('a save stores only the texts it changed, and every chapter reopens with its 30 newest backups', async () => {
    const page = await open(await makeUserDataDir());
    // A long chapter whose every draft is a backup of its own, and a short one whose backups
    // share stored chunks with each other.
    const drafts = (length: number, count: number) =>
      Array.from({ length: count }, (_, n) =>
        Array.from({ length }, (_, i) => (i % 40 === 39 ? '\n' : String.fromCharCode(0x4e00 + ((n * 7919 + i * 13) % 20000)))).join(''),
      );
    const long = drafts(60_000, 33);
    const short = drafts(3_000, 40);
    const { written, chapterIds } = await page.evaluate(
      async ({ long, short }) => {
        const { DBManager, saveBookWithFirstChapter, saveChapterContent, ChapterRepository } = window.data;
        DBManager.init('u1');
        const { volumeId, chapterId: longId } = await saveBookWithFirstChapter('长');
        const shortId = await ChapterRepository.saveChapter({ name: '短', parentId: volumeId });
        for (const text of short) await saveChapterContent({ id: shortId, content: text });
        for (const text of long.slice(0, -1)) await saveChapterContent({ id: longId, content: text });
        await DBManager.flush();
        // What the next save of the long chapter sends to IndexedDB.
        const sizes: number[] = [];
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value: { value: string }, key?: IDBValidKey) {
          sizes.push(value.value.length);
          return put.call(this, value, key);
        };
        await saveChapterContent({ id: longId, content: long.at(-1)! });
        await DBManager.flush();
        IDBObjectStore.prototype.put = put;
        return { written: sizes.reduce((sum, size) => sum + size, 0), chapterIds: { long: longId, short: shortId } };
      },
      { long, short },
    );
    // The new text and its backup, not the chapter's other 29 backups.
    expect(written).toBeGreaterThan(2 * 60_000);
    expect(written).toBeLessThan(3 * 60_000);

    await page.reload();
    await page.waitForFunction(() => 'data' in window);
    const stored = await page.evaluate(async (chapterIds) => {
      const { DBManager, BackupRepository, ContentRepository } = window.data;
      DBManager.init('u1');
      const chapters: Record<string, { content?: string | null; backups: (string | null)[] }> = {};
      for (const [name, id] of Object.entries(chapterIds)) {
        chapters[name] = {
          content: (await ContentRepository.findContentById(id))?.content,
          backups: (await BackupRepository.findBackupsByRecordId(id)).map((backup) => backup.content),
        };
      }
      return chapters;
    }, chapterIds);
    // Chunks that a write emptied are gone, not kept as empty records.
    const emptyChunks = (await records(page, 'quarn_db_u1')).filter((record) => record.value === '[]').length;
    expect(stored.long.content).toBe(long.at(-1));
    expect(stored.long.backups).toEqual(long.slice(3).reverse());
    expect(stored.short.content).toBe(short.at(-1));
    expect(stored.short.backups).toEqual(short.slice(10).reverse());
    expect(emptyChunks).toBe(0);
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
    // Kept on purpose, on the page's own clock: nothing later shows that an earlier object writes no
    // more. Its save timers (500 ms) have fired by then, and reading every database waits for the
    // writes they began.
    await afterPageTimers(page, 1500);
    await storedData(page);
    await closeAll();
    const reopened = await open(profile);
    expect(await readTexts(reopened, 'a')).toEqual(['甲一', '甲三', '甲二']);
    expect(await readTexts(reopened, 'b')).toEqual(['乙一']);
    expect(await readTexts(reopened, undefined)).toEqual(['未登录']);
  });

  it('opens before the chapter texts and backups are read, and a backup written meanwhile costs none of the stored ones', async () => {
    const profile = await makeUserDataDir();
    let page = await open(profile);
    // Five chapters with 6 to 30 backups of 5,000 characters: the backups fill several stored chunks.
    const text = (chapter: number, n: number) =>
      Array.from({ length: 5_000 }, (_, i) => String.fromCharCode(0x4e00 + ((chapter * 7919 + n * 131 + i * 13) % 20000))).join('');
    const written = await page.evaluate(
      async (drafts) => {
        const { DBManager, saveBookWithFirstChapter, ChapterRepository, ContentRepository, BackupRepository } = window.data;
        DBManager.init('u1');
        const { volumeId, chapterId } = await saveBookWithFirstChapter('书');
        const ids = [chapterId];
        for (let n = 1; n < drafts.length; n++) ids.push(await ChapterRepository.saveChapter({ name: `第${n}章`, parentId: volumeId }));
        for (const [n, texts] of drafts.entries()) {
          for (const content of texts) await BackupRepository.saveBackupAndCleanup({ recordId: ids[n], content });
          await ContentRepository.saveContent({ id: ids[n], content: texts.at(-1)! });
        }
        await DBManager.flush();
        return ids;
      },
      Array.from({ length: 5 }, (_, chapter) => Array.from({ length: 6 + chapter * 6 }, (_, n) => text(chapter, n))),
    );
    const stored = (ids: string[]) =>
      page.evaluate(async (ids) => {
        const { DBManager, ContentRepository, BackupRepository } = window.data;
        DBManager.init('u1');
        return Promise.all(
          ids.map(async (id) => ({
            content: (await ContentRepository.findContentById(id))?.content,
            backups: (await BackupRepository.findBackupsByRecordId(id)).map((backup) => backup.content),
          })),
        );
      }, ids);
    const before = await stored(written);
    expect(before.map(({ backups }) => backups.length)).toEqual([6, 12, 18, 24, 30]);
    expect(await records(page, 'quarn_db_u1').then((all) => all.filter(({ key }) => key.startsWith('t_backup.chunk.')).length)).toBeGreaterThan(4);

    await page.reload();
    await page.waitForFunction(() => 'data' in window);
    const opening = await page.evaluate(async (ids) => {
      const { DBManager, BookRepository, BackupRepository } = window.data;
      // What the first save after opening sends to IndexedDB.
      let stored = 0;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value: { value: string }, key?: IDBValidKey) {
        stored += value.value.length;
        return put.call(this, value, key);
      };
      DBManager.init('u1');
      const answered: string[] = [];
      const backups = BackupRepository.findBackupsByRecordId(ids[0]).then((found) => {
        answered.push('backups');
        return found.length;
      });
      const written = BackupRepository.saveBackupAndCleanup({ recordId: ids[0], content: '新的备份' }).then(() => answered.push('written'));
      // The backups the database held in memory when the books were found.
      const inMemory = () =>
        (DBManager.database.adapter as unknown as { underlyingAdapter: { _driver: { loki: Loki } } }).underlyingAdapter._driver.loki
          .getCollection('t_backup')!.data.length;
      const books = BookRepository.findBooks().then((found) => {
        answered.push('books');
        return { found: found.length, backupsInMemory: inMemory() };
      });
      const counts = { books: await books, backups: await backups };
      await written;
      await DBManager.flush();
      IDBObjectStore.prototype.put = put;
      return { answered, counts, stored };
    }, written);
    // The stored chunk that takes the new backup (at most 100,000 characters) and the records that
    // list it, not every stored text (450,000 characters) again.
    expect(opening.stored).toBeLessThan(150_000);
    // The books did not wait for the texts; the backup query asked first saw every stored backup.
    expect(opening.answered[0]).toBe('books');
    expect(opening.counts).toEqual({ books: { found: 1, backupsInMemory: 0 }, backups: 6 });

    await closeAll();
    page = await open(profile);
    const after = await stored(written);
    expect(after[0].backups).toEqual(['新的备份', ...before[0].backups]);
    expect(after.slice(1)).toEqual(before.slice(1));
    expect(after[0].content).toBe(before[0].content);
  });

  it('stores a chapter of 16 MiB a piece at a time, and reads it back whole with its backup', async () => {
    const profile = await makeUserDataDir();
    let page = await open(profile);
    const saved = await page.evaluate(async () => {
      const { DBManager, saveBookWithFirstChapter, saveChapterContent } = window.data;
      DBManager.init('u1');
      const { chapterId } = await saveBookWithFirstChapter('巨章');
      await DBManager.flush();
      // 16 MiB of Chinese in UTF-8, in lines of 60 characters.
      const line = Array.from({ length: 60 }, (_, i) => String.fromCharCode(0x4e00 + ((i * 37) % 20000))).join('') + '\n';
      const text = line.repeat(Math.ceil((16 * 1024 * 1024) / 3 / 61)).slice(0, Math.floor((16 * 1024 * 1024) / 3));
      // The characters handed to IndexedDB in each step: a step ends where the page gets its turn.
      const steps: number[] = [];
      let inStep = false;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (value: { value?: unknown }, key?: IDBValidKey) {
        if (!inStep) {
          inStep = true;
          steps.push(0);
          queueMicrotask(() => (inStep = false));
        }
        steps[steps.length - 1] += String(value?.value ?? '').length;
        return put.call(this, value, key);
      };
      try {
        await saveChapterContent({ id: chapterId, content: text });
        await DBManager.flush();
      } finally {
        IDBObjectStore.prototype.put = put;
      }
      return { chapterId, length: text.length, steps };
    });
    const piece = 256 * 1024;
    // The text and its backup, a piece per step, and no step taking more than a piece and the
    // records around it.
    expect(saved.steps.filter((characters) => characters >= piece / 2).length).toBeGreaterThanOrEqual(2 * Math.floor(saved.length / piece));
    expect(Math.max(...saved.steps)).toBeLessThan(piece + 10_000);

    await closeAll();
    page = await open(profile);
    const read = await page.evaluate(async ({ chapterId, length }) => {
      const { DBManager, ContentRepository, BackupRepository } = window.data;
      DBManager.init('u1');
      const line = Array.from({ length: 60 }, (_, i) => String.fromCharCode(0x4e00 + ((i * 37) % 20000))).join('') + '\n';
      const text = line.repeat(Math.ceil(length / 61)).slice(0, length);
      const content = (await ContentRepository.findContentById(chapterId))?.content;
      const backups = await BackupRepository.findBackupsByRecordId(chapterId);
      return { content: content === text, backups: backups.map((backup) => backup.content === text || backup.content) };
    }, saved);
    expect(read).toEqual({ content: true, backups: [true] });
  });

  it('answers a chapter’s text and backups before the rest of the backups are read, once the chapters’ chunks are stored', async () => {
    const profile = await makeUserDataDir();
    let page = await open(profile);
    // Six chapters with 10 backups of 5,000 characters each: the backups fill several stored chunks.
    const ids = await page.evaluate(async () => {
      const { DBManager, saveBookWithFirstChapter, ChapterRepository, ContentRepository, BackupRepository } = window.data;
      DBManager.init('u1');
      const { volumeId, chapterId } = await saveBookWithFirstChapter('书');
      const ids = [chapterId];
      for (let n = 1; n < 6; n++) ids.push(await ChapterRepository.saveChapter({ name: `第${n}章`, parentId: volumeId }));
      for (const [c, id] of ids.entries()) {
        for (let n = 0; n < 10; n++) {
          await BackupRepository.saveBackupAndCleanup({ recordId: id, content: `${c}-${n}`.padEnd(5_000, '字') });
        }
        await ContentRepository.saveContent({ id, content: `第${c}章的正文` });
      }
      await DBManager.flush();
      return ids;
    });
    const chunks = await records(page, 'quarn_db_u1').then((all) => all.filter(({ key }) => key.startsWith('t_backup.chunk.')).length);
    expect(chunks).toBeGreaterThan(2);
    // As an earlier version stored them: without the list of each chapter's chunks.
    const textSettings = (all: StoredRecord[]) => all.filter(({ key }) => key === 't_content.metadata' || key === 't_backup.metadata');
    const lists = (all: StoredRecord[]) => textSettings(all).filter(({ value }) => 'chapterChunks' in JSON.parse(value)).length;
    const metadata = textSettings(await records(page, 'quarn_db_u1'));
    expect(lists(metadata)).toBe(2);
    await damage(
      page,
      'quarn_db_u1',
      metadata.map(({ key, value }) => {
        const { chapterChunks: _, ...settings } = JSON.parse(value);
        return [key, JSON.stringify(settings)];
      }),
    );

    /**
     * Opens the database with the reading of the whole backup table held back, and asks for the
     * last chapter's text and backups; the reading is let go once they are answered, or (when
     * `untilAnswered` is false) once the texts are read.
     */
    const openHeld = (untilAnswered: boolean) =>
      page.evaluate(async ({ ids, untilAnswered }) => {
        const { DBManager, BackupRepository, ContentRepository } = window.data;
        const release = window.holdTableReading('t_backup');
        DBManager.init('u1');
        const inMemory = () =>
          (DBManager.database.adapter as unknown as { underlyingAdapter: { _driver: { loki: Loki } } }).underlyingAdapter._driver.loki
            .getCollection('t_backup')!.data.length;
        const id = ids.at(-1)!;
        const answered: { text?: string | null; newest?: string | null; backups: number; inMemory: number }[] = [];
        const asked = Promise.all([ContentRepository.findContentById(id), BackupRepository.findLastBackupByRecordId(id), BackupRepository.findBackupsByRecordId(id)]).then(
          ([text, [newest], backups]) => answered.push({ text: text?.content, newest: newest?.content, backups: backups.length, inMemory: inMemory() }),
        );
        await (untilAnswered ? asked : ContentRepository.findContentsByIds(ids));
        release();
        await asked;
        const all = (await BackupRepository.findBackupsByRecordIds(ids)).length;
        await DBManager.flush();
        return { ...answered[0], all };
      }, { ids, untilAnswered });

    await page.reload();
    await page.waitForFunction(() => 'data' in window);
    // Stored without the lists, the backups are answered once they are all read.
    // Each chapter's text was saved after its backups, and became its newest backup.
    const expected = { text: '第5章的正文', newest: '第5章的正文', backups: 11, all: 66 };
    expect(await openHeld(false)).toEqual({ ...expected, inMemory: 66 });
    // Reading them whole stored the lists again.
    await expect.poll(async () => lists(await records(page, 'quarn_db_u1'))).toBe(2);

    await closeAll();
    page = await open(profile);
    const early = await openHeld(true);
    expect(early).toEqual({ ...expected, inMemory: early.inMemory });
    expect(early.inMemory).toBeLessThan(66);
  });

  it('answers a read of a text that was written while the texts were being read', async () => {
    const page = await open(await makeUserDataDir());
    await writeChapter(page, 'u1', '旧的正文');
    await page.evaluate(() => window.data.DBManager.flush());
    await page.reload();
    await page.waitForFunction(() => 'data' in window);
    const read = await page.evaluate(async () => {
      const { DBManager, ContentRepository } = window.data;
      const release = window.holdTableReading('t_content');
      DBManager.init('u1');
      type Call = (type: string, ...rest: unknown[]) => void;
      const dispatcher = (DBManager.database.adapter as unknown as { underlyingAdapter: { _dispatcher: { call: Call } } }).underlyingAdapter._dispatcher;
      const call = dispatcher.call;
      // Once the write waits for the table, another part of the page asks for the text; the
      // table's reading is let go once both wait for it.
      let reading: Promise<string | null | undefined> | undefined;
      dispatcher.call = (type, ...rest) => {
        call(type, ...rest);
        if (type !== 'batch') return;
        dispatcher.call = call;
        reading = ContentRepository.findContentSafelyById('新章').then(([row]) => row?.content);
        release();
      };
      await ContentRepository.saveContent({ id: '新章', content: '新的正文' });
      return reading;
    });
    expect(read).toBe('新的正文');
  });

  describe('a damaged stored database', () => {
    const textChunk = (stored: StoredRecord[], text: string) =>
      stored.find((record) => record.key.startsWith('t_content.') && record.value.includes(text))!;
    it.each<[string, (stored: StoredRecord[]) => [string, string | null][], string[]]>([
      [
        'a truncated text chunk costs only that text',
        (stored) => {
          const chunk = textChunk(stored, '甲的正文');
          return [[chunk.key, chunk.value.slice(0, chunk.value.length / 2)]];
        },
        ['', '乙的正文'],
      ],
      [
        'an invalid record costs only itself',
        (stored) => {
          const books = stored.find((record) => record.key === 't_book.chunk.0')!;
          return [[books.key, JSON.stringify([null, ...JSON.parse(books.value), { $loki: 1, id: 'x' }])]];
        },
        ['乙的正文', '甲的正文'],
      ],
      ["the library's own database record removed", () => [['loki', null]], ['乙的正文', '甲的正文']],
      ["a table's metadata removed", () => [['t_chapter.metadata', null]], ['乙的正文', '甲的正文']],
      ['the schema version removed', () => [['local_storage.chunk.0', null]], ['乙的正文', '甲的正文']],
    ])('%s: the original is kept aside, the rest opens, and it is said', async (_, change, texts) => {
      const profile = await makeUserDataDir();
      let page = await open(profile);
      await writeChapter(page, 'u1', '甲的正文');
      await writeChapter(page, 'u1', '乙的正文');
      await page.evaluate(() => window.data.DBManager.flush());
      await page.reload();
      await page.waitForFunction(() => 'data' in window);
      await damage(page, 'quarn_db_u1', change(await records(page, 'quarn_db_u1')));
      const damaged = await records(page, 'quarn_db_u1');

      expect(await readTexts(page, 'u1')).toEqual(texts);
      expect(await status(page)).toBe('repaired');
      const names = await databaseNames(page);
      expect(names).toEqual(['quarn_db_u1', expect.stringMatching(/^quarn_db_u1-damaged-\d{4}-/)]);
      expect(await records(page, names[1])).toEqual(damaged);

      // What was read is stored again whole: the next start finds nothing damaged.
      await closeAll();
      page = await open(profile);
      expect(await readTexts(page, 'u1')).toEqual(texts);
      expect(await status(page)).toBe('stored');
      expect(await databaseNames(page)).toEqual(names);
    });
  });
});
