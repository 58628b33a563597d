// The writer's stored data in the real host: a record the web view cannot read costs only itself, a
// database that will not open is said at once, and a full disk costs nothing that was reported saved.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, type InlineConfig } from 'vite';
import { describe, expect, it } from 'vitest';
import { dataHarness } from '../../../e2e/fixtures/data-harness/vite.config.ts';
import { Host, isolatedHome } from './support/host.ts';
import { closeByTitleBar, createAndOpenBook, stillPage, until } from './support/shelf.ts';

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
      await build({ ...(dataHarness.config as InlineConfig), configFile: false });
      execFileSync('cmake', ['--build', '.build/host', '--target', 'data_harness_host'], { cwd: repoRoot, stdio: 'ignore' });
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
        expect(await save(draft + 1)).toEqual({ saved: true, state: 'stored' });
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
