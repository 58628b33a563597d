// The writer's stored data in the real host: a record the web view cannot read costs only itself, a
// database that will not open is said at once, and a full disk costs nothing that was reported
// saved, and nothing the writer was not asked about.
import { execFileSync } from 'node:child_process';
import { closeSync, mkdirSync, openSync, readdirSync, rmSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { dataHarness } from '../../../e2e/fixtures/data-harness/vite.config.ts';
import { buildTestProgram } from '../../../e2e/support/testBuilds.ts';
import { Host, isolatedHome, sleep, xdotool } from './support/host.ts';
import { clickUntil, closeByTitleBar, createAndOpenBook, stillPage, until } from './support/shelf.ts';

const repoRoot = fileURLToPath(new URL('../../..', import.meta.url));
/** The application's host serving the data store's test page in place of the app (tests only). */
const dataHarnessHost = `${repoRoot}.build/host/bench/data_harness_host`;

/** Closes the window as the writer does, letting the page save first. */
async function closeWindow(host: Host): Promise<number | null> {
  // Not awaited: the program may end before it answers.
  void host.eval(`setTimeout(() => window.__SHELL_INTERNALS__.invoke('plugin:window|close'), 50); return null;`);
  return host.exited;
}

const sqlite = (file: string, sql: string) => execFileSync('sqlite3', [file, sql], { encoding: 'utf8' }).trim();

/** The SQLite file in which the web view keeps the page's IndexedDB database `name`. */
function indexedDbFile(home: string, name: string): string {
  const root = join(home, '.local/share/com.yanzhou.writer/databases/indexeddb');
  const files = readdirSync(root, { recursive: true, encoding: 'utf8' })
    .filter((path) => path.endsWith('IndexedDB.sqlite3'))
    .map((path) => join(root, path));
  const file = files.find((path) => sqlite(path, "select value from IDBDatabaseInfo where key = 'DatabaseName'") === name);
  if (!file) throw new Error(`no IndexedDB file of ${name} among ${files.join(', ')}`);
  return file;
}

/**
 * Makes the stored record `key` of the local database one the web view cannot read: every value
 * starts with the version of the web view's own serialisation, and one it does not know is refused.
 */
function makeUnreadable(home: string, key: string): void {
  const changed = sqlite(
    indexedDbFile(home, 'quarn_db'),
    `update Records set value = X'FF000000' || substr(value, 5) where instr(value, CAST('${key}' AS BLOB)) > 0; select changes();`,
  );
  expect(changed, `records holding ${key}`).toBe('1');
}

const shelfShows = (name: string) => `
  return [...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
    .some((d) => d.style.cursor === 'pointer' && d.textContent === ${JSON.stringify(name)});`;
const toastSays = (text: string) =>
  `return [...document.querySelectorAll('[data-testid="toast"]')].some((t) => t.textContent.includes(${JSON.stringify(text)}));`;
/** The keys of each of the page's IndexedDB databases other than the open one, by name. */
const asideCopies = `
  const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
  const copies = {};
  for (const { name } of await indexedDB.databases()) {
    if (name === 'quarn_db') continue;
    const db = await request(indexedDB.open(name));
    copies[name] = await request(db.transaction('LokiIncrementalData').objectStore('LokiIncrementalData').getAllKeys());
    db.close();
  }
  return copies;`;

describe('the stored database in the host', () => {
  it('opens the shelf over a record the web view cannot read: the rest is there, the record is kept aside, and it is said', async () => {
    const home = isolatedHome();
    try {
      const first = await Host.start({ env: home.env });
      await createAndOpenBook(first, 'Kept');
      expect(await closeByTitleBar(first)).toBe(0);
      // The record of the books' table settings: the books themselves are in other records.
      makeUnreadable(home.home, 't_book.metadata');

      const damaged = await Host.start({ env: home.env });
      await until(damaged, shelfShows('Kept'), 60_000);
      await until(damaged, toastSays('本地数据库有损坏，已恢复可读取的内容！'));
      const copies = await damaged.eval<Record<string, string[]>>(asideCopies);
      expect(Object.keys(copies)).toEqual([expect.stringMatching(/^quarn_db-damaged-\d{4}-/)]);
      expect(Object.values(copies)[0]).toContain('t_book.metadata');
      await stillPage(damaged);
      mkdirSync(`${repoRoot}.build/screenshots`, { recursive: true });
      await damaged.screenshot(`${repoRoot}.build/screenshots/storage-unreadable-record.png`);
      expect(await closeByTitleBar(damaged)).toBe(0);

      // What could be read was stored again whole: the next start finds nothing damaged.
      const again = await Host.start({ env: home.env });
      await until(again, shelfShows('Kept'), 60_000);
      expect(Object.keys(await again.eval(asideCopies))).toEqual(Object.keys(copies));
      expect(await again.eval(toastSays('本地数据库有损坏'))).toBe(false);
      expect(await closeByTitleBar(again)).toBe(0);
    } finally {
      home.remove();
    }
  }, 240_000);


  it('says at start-up that the stored database cannot be opened', async () => {
    const home = isolatedHome();
    try {
      const first = await Host.start({ env: home.env });
      // Raises the stored database to a version the store does not know; the page's own
      // connection gives way to the upgrade.
      await first.eval(`
        await new Promise((resolve, reject) => {
          const request = indexedDB.open('quarn_db', 5);
          request.onsuccess = () => resolve(request.result.close());
          request.onerror = () => reject(request.error);
        });
        return null;`);
      await first.stop();

      const again = await Host.start({ env: home.env });
      await until(again, `return document.body.innerText.includes('本地数据库无法打开，写作内容无法保存！')`);
      await again.stop();
    } finally {
      home.remove();
    }
  });

  // The profile's data folder on a small file system of its own (mounting one needs root).
  it.skipIf(process.getuid?.() !== 0)(
    'on a full disk: saves fail and say so, and once space is freed the warning clears and everything opens again',
    async () => {
      await buildTestProgram(dataHarness, 'data_harness_host');
      const home = isolatedHome();
      const dataDir = join(home.home, '.local/share/com.yanzhou.writer');
      mkdirSync(dataDir, { recursive: true });
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=3m', 'tmpfs', dataDir]);
      try {
        const host = await Host.start({ program: dataHarnessHost, env: home.env });
        await until(host, `return 'data' in window`);
        await host.eval(`
          const { DBManager, saveBookWithFirstChapter } = window.data;
          DBManager.init('u1');
          window.chapterId = (await saveBookWithFirstChapter('书')).chapterId;
          await DBManager.flush();
          return null;`);
        // Each draft is about 200 KB stored twice (the text and its backup): the disk fills
        // within a few of them.
        const save = (n: number) =>
          host.eval<{ saved: boolean; state: string }>(`
            const { DBManager, DatabaseHealth, saveChapterContent } = window.data;
            const saved = await saveChapterContent({ id: window.chapterId, content: '${n}:' + '字'.repeat(100000) })
              .then(() => DBManager.flush())
              .then(() => true, () => false);
            return { saved, state: DatabaseHealth.status.state };`);
        let lastSaved = -1;
        let draft = 0;
        for (; draft < 30; draft++) {
          const { saved, state } = await save(draft);
          if (!saved) {
            expect(['quotaExceeded', 'saveFailed']).toContain(state);
            break;
          }
          expect(state).toBe('stored');
          lastSaved = draft;
        }
        expect(lastSaved).toBeGreaterThan(0);
        expect(draft).toBeLessThan(30);

        // Space is freed while the program runs: the draft that failed is stored by the next
        // write, and the warning gives way.
        execFileSync('mount', ['-o', 'remount,size=64m', dataDir]);
        // Until the database's next try at storage is due, a save meets the refusal it met last
        // without writing anything.
        let next = await save(draft + 1);
        for (const end = Date.now() + 60_000; !next.saved && Date.now() < end; next = await save(draft + 1)) await sleep(500);
        expect(next).toEqual({ saved: true, state: 'stored' });
        expect(await closeWindow(host)).toBe(0);

        const again = await Host.start({ program: dataHarnessHost, env: home.env });
        await until(again, `return 'data' in window`);
        const reopened = await again.eval<{ state: string; texts: string[] }>(`
          const { DBManager, DatabaseHealth } = window.data;
          DBManager.init('u1');
          const contents = await DBManager.content.query().fetch();
          return { state: DatabaseHealth.status.state, texts: contents.map((row) => row.content.slice(0, 8)) };`);
        expect(reopened).toEqual({ state: 'stored', texts: [`${draft + 1}:字字字字字字字`.slice(0, 8)] });
        await again.stop();
      } finally {
        execFileSync('umount', [dataDir]);
        home.remove();
      }
    },
    180_000,
  );
});

/** Takes every byte left on the file system of `folder`; removing the file frees them again. */
function fillUp(file: string): void {
  const fd = openSync(file, 'w');
  try {
    for (const size of [1 << 20, 4096, 1]) {
      const block = Buffer.alloc(size);
      for (;;) {
        try {
          writeSync(fd, block);
        } catch (error) {
          if ((error as NodeJS.ErrnoException).code !== 'ENOSPC') throw error;
          break;
        }
      }
    }
  } finally {
    closeSync(fd);
  }
}

// A toast that left stays in the page above the window's top edge.
const storageNotice = `[...document.querySelectorAll('[data-testid="toast"]')]
  .find((t) => ['本地数据保存失败，正在重试！', '存储空间已满，最新内容尚未保存！'].some((text) => t.textContent.includes(text)) && t.getBoundingClientRect().bottom > 0)`;
const saveButton = (label: string) => `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === ${JSON.stringify(label)})`;
const dialog = `document.querySelector('[data-testid="dialog-Alert"]')`;
const dialogButton = (label: string) =>
  `[...(${dialog}?.querySelectorAll('[role="button"]') ?? [])].find((b) => b.textContent === ${JSON.stringify(label)})`;

// Counts the writes to IndexedDB that storage refused, and notes whether a refused one carried `text`.
const watchRefusedWrites = (text: string) => `
  window.refusedWrites = 0;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (...args) {
    const tx = transaction.apply(this, args);
    let carried = false;
    const put = tx.objectStore.bind(tx);
    tx.objectStore = (name) => {
      const store = put(name);
      const storePut = store.put.bind(store);
      store.put = (value, ...rest) => {
        if (JSON.stringify(value).includes(${JSON.stringify(text)})) carried = true;
        return storePut(value, ...rest);
      };
      return store;
    };
    tx.addEventListener('abort', () => {
      window.refusedWrites++;
      if (carried) window.refusedText = true;
    });
    return tx;
  };
  return null;`;

describe('writing on a full disk in the host', () => {
  it.skipIf(process.getuid?.() !== 0)(
    'says so once and lastingly, never reads "已保存", asks before a close or SIGTERM, and keeps the text once space is freed',
    async () => {
      const home = isolatedHome();
      const dataDir = join(home.home, '.local/share/com.yanzhou.writer');
      mkdirSync(dataDir, { recursive: true });
      execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=32m', 'tmpfs', dataDir]);
      const filler = join(dataDir, 'filler');
      let host: Host | undefined;
      try {
        host = await Host.start({ env: home.env });
        const { xid } = await createAndOpenBook(host, 'Full');
        await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
        const marker = 'written on a full disk';
        await host.eval(watchRefusedWrites(marker));
        fillUp(filler);

        // Space the database's files already hold takes a few writes more; the writer keeps typing.
        let line = 0;
        while (!(await host.eval(`return !!${storageNotice};`))) {
          expect(line++).toBeLessThan(40);
          await xdotool('type', '--delay', '10', `${marker} ${line}. `);
          await host.eval(`await new Promise((resolve) => setTimeout(resolve, 2000)); return null;`);
        }
        await until(host, `return window.refusedText === true;`, 60_000);
        expect(await host.eval(`return !!${saveButton('等待保存')} && !${saveButton('已保存')};`)).toBe(true);

        // The notice stays where it is while the retries keep failing.
        await stillPage(host);
        const moves = await host.eval<number[]>(`
          const notice = ${storageNotice};
          const rest = notice.getBoundingClientRect().top;
          const moves = [];
          const until = window.refusedWrites + 3;
          while (window.refusedWrites < until) {
            await new Promise((resolve) => requestAnimationFrame(resolve));
            const now = ${storageNotice};
            if (!now || now.getBoundingClientRect().top !== rest) moves.push(now ? now.getBoundingClientRect().top : -1);
          }
          return moves;`);
        expect(moves).toEqual([]);
        expect(await host.eval(`return !!${saveButton('等待保存')};`)).toBe(true);

        // Closing asks; the writer stays.
        await xdotool('mousemove', '--window', xid, ...(await host.eval<[string, string]>(`
          const box = document.querySelector('[data-testid="window-close"]').getBoundingClientRect();
          return [String(Math.round(box.left + box.width / 2)), String(Math.round(box.top + box.height / 2))];`)), 'click', '1');
        await until(host, `return !!${dialog} && ${dialog}.textContent.includes('内容尚未保存') && ${dialog}.textContent.includes('本地数据保存失败，关闭后未保存的内容将丢失，仍要关闭吗？');`);
        await stillPage(host);
        await host.screenshot(`${process.env.SCREENSHOT_DIR ?? '/tmp'}/close-unsaved.png`);
        await clickUntil(host, xid, dialogButton('取消'), `return !${dialog};`);

        // So does SIGTERM; space is freed meanwhile, and the writer stays again.
        process.kill(host.pid, 'SIGTERM');
        await until(host, `return !!${dialog};`);
        await stillPage(host);
        rmSync(filler);
        await clickUntil(host, xid, dialogButton('取消'), `return !${dialog};`);

        // The next write is stored: the notice goes, the text reads saved, and closing asks nothing.
        await until(host, `return !${storageNotice} && !!${saveButton('已保存')};`, 60_000);
        await host.eval(`setTimeout(() => document.querySelector('[data-testid="window-close"]').click(), 0); return null;`);
        expect(await host.exited).toBe(0);

        const again = await Host.start({ env: home.env });
        try {
          await until(again, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`, 60_000);
          expect(await again.eval<string>(`
            const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
            const db = await request(indexedDB.open('quarn_db'));
            const rows = await request(db.transaction('LokiIncrementalData').objectStore('LokiIncrementalData').getAll());
            db.close();
            return JSON.stringify(rows);`)).toContain(`${marker} ${line}.`);
        } finally {
          await again.stop();
        }
      } finally {
        await host?.stop();
        execFileSync('umount', ['-l', dataDir]);
        home.remove();
      }
    },
    300_000,
  );
});
