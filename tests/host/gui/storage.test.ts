// The writer's stored data in the real host: a database that will not open is said at once, and a
// full disk costs nothing that was reported saved.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, type InlineConfig } from 'vite';
import { describe, expect, it } from 'vitest';
import { dataHarness } from '../../../e2e/fixtures/data-harness/vite.config.ts';
import { Host, isolatedHome } from './support/host.ts';
import { until } from './support/shelf.ts';

const repoRoot = fileURLToPath(new URL('../../..', import.meta.url));
/** The application's host serving the data store's test page in place of the app (tests only). */
const dataHarnessHost = `${repoRoot}.build/host/bench/data_harness_host`;

/** Closes the window as the writer does, letting the page save first. */
async function closeWindow(host: Host): Promise<number | null> {
  // Not awaited: the program may end before it answers.
  void host.eval(`setTimeout(() => window.__SHELL_INTERNALS__.invoke('plugin:window|close'), 50); return null;`);
  return host.exited;
}

describe('the stored database in the host', () => {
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
