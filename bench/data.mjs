// Local data store benchmark, in Chromium on real IndexedDB. It prints figures beside a floor
// measured in the same run and never fails on time.
//
//   cold open   a fresh page opens a database of CHAPTERS chapters with BACKUPS backups each
//               (TEXT characters apiece) and answers its first query; the floor reads the same
//               stored bytes straight from IndexedDB. Goal: within 2× of the floor.
//               Then the last chapter's text and newest backup, and every text and backup in
//               memory, with the longest main-thread task from the first query's answer until then.
//               Goal: no task over 100 ms.
//   save        saving a 200,000-character chapter after a one-character edit, after re-indenting
//               every line, and after replacing everything; then once the chapter holds 30 backups
//               of its length; then a one-character edit of a 10,000-character chapter among 100 such
//               chapters. For each, the save's time and the longest main-thread task from the save
//               through the write to storage. Goal: no task over 50 ms.
//   large       saving a chapter of BIG_MIB MiB (in UTF-8; the most a chapter may hold) with its
//               backup and storing it; the longest main-thread task beside the floor, the same text
//               put straight into IndexedDB. Goal: no task over 100 ms.
//   delete      the permanent delete of a book of 2,000 chapters.
//
//   node bench/data.mjs [--chapters 1000] [--backups 30] [--text 4000] [--runs 3] [--big-mib 16]
// Builds the data-store test page (e2e/fixtures/data-harness) first.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, median, option, serveHarness } from './support.mjs';

const CHAPTERS = option('chapters', 1000);
const BACKUPS = option('backups', 30);
const TEXT = option('text', 4000);
const RUNS = option('runs', 3);
const BIG_MIB = option('big-mib', 16);

const { url, server } = await serveHarness('e2e/fixtures/data-harness/vite.config.ts');

const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-data-'));
const launch = () => launchChromium(profile);

async function openPage(context) {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.addInitScript(() => {
    // How long `work` takes, and the longest main-thread task meanwhile.
    window.longestTaskOf = async (work) => {
      let longest = 0;
      const observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) longest = Math.max(longest, entry.duration);
      });
      observer.observe({ type: 'longtask' });
      const started = performance.now();
      await work();
      const took = performance.now() - started;
      // Long tasks are reported after they end.
      await new Promise((resolve) => setTimeout(resolve, 100));
      observer.disconnect();
      return { took, longest };
    };
  });
  await page.goto(url);
  await page.waitForFunction(() => 'data' in window);
  return page;
}

const ms = (value) => `${value.toFixed(0)} ms`;

try {
  // 1. Fill a database and let it reach storage.
  let context = await launch();
  let page = await openPage(context);
  const filled = await page.evaluate(
    async ({ CHAPTERS, BACKUPS, TEXT }) => {
      const { DBManager, BookRepository, VolumeRepository, Tables } = window.data;
      const started = performance.now();
      DBManager.init('bench');
      const bookId = await BookRepository.saveBook({ name: '基准' });
      const volumeId = await VolumeRepository.saveVolume({ name: '第一卷', parentId: bookId });
      const text = (seed) => Array.from({ length: TEXT }, (_, i) => String.fromCharCode(0x4e00 + ((seed + i * 7) % 20000))).join('');
      const db = DBManager.database;
      for (let first = 0; first < CHAPTERS; first += 50) {
        await db.write(async () => {
          const rows = [];
          for (let c = first; c < Math.min(CHAPTERS, first + 50); c++) {
            const chapter = db.get(Tables.chapter).prepareCreate((row) => {
              row.name = `第${c + 1}章`;
              row.parentId = volumeId;
              row.sort = c;
              row.count = TEXT;
              row.status = 0;
            });
            rows.push(chapter);
            rows.push(db.get(Tables.content).prepareCreate((row) => {
              row._raw.id = chapter.id;
              row.content = text(c);
              row.status = 0;
            }));
            for (let b = 0; b < BACKUPS; b++) {
              rows.push(db.get(Tables.backup).prepareCreate((row) => {
                row.recordId = chapter.id;
                row.content = text(c * BACKUPS + b);
                row._raw._status = 'synced';
              }));
            }
          }
          await db.batch(rows);
        });
      }
      await DBManager.flush();
      return { seconds: (performance.now() - started) / 1000, volumeId };
    },
    { CHAPTERS, BACKUPS, TEXT },
  );
  await context.close();
  console.log(`filled ${CHAPTERS} chapters × ${BACKUPS} backups of ${TEXT} characters in ${filled.seconds.toFixed(1)} s`);

  // 2. Cold open against the floor, each in a fresh browser on the same profile.
  const opens = [];
  const floors = [];
  const texts = [];
  for (let run = 0; run < RUNS; run++) {
    context = await launch();
    page = await openPage(context);
    floors.push(
      await page.evaluate(async () => {
        const started = performance.now();
        const db = await new Promise((resolve, reject) => {
          const request = indexedDB.open('quarn_db_bench');
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => reject(request.error);
        });
        const rows = await new Promise((resolve, reject) => {
          const request = db.transaction('LokiIncrementalData').objectStore('LokiIncrementalData').getAll();
          request.onsuccess = () => resolve(request.result);
          request.onerror = () => reject(request.error);
        });
        db.close();
        return rows.length > 0 ? performance.now() - started : Number.NaN;
      }),
    );
    await context.close();
    context = await launch();
    page = await openPage(context);
    const opened = await page.evaluate(async (volumeId) => {
      const { DBManager, ChapterRepository, ContentRepository, BackupRepository, Tables } = window.data;
      const tasks = [];
      const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries()));
      observer.observe({ type: 'longtask' });
      const started = performance.now();
      DBManager.init('bench');
      const chapters = await ChapterRepository.findChaptersByParentIds([volumeId]);
      const open = performance.now() - started;
      // The editor's reads of the last chapter, asked for right after the first screen's query.
      const id = chapters.at(-1).id;
      await ContentRepository.findContentById(id);
      const text = performance.now() - started;
      await BackupRepository.findLastBackupByRecordId(id);
      const backup = performance.now() - started;
      // Answered once every backup is in memory.
      await DBManager.database.get(Tables.backup).query().fetchCount();
      const all = performance.now() - started;
      await new Promise((resolve) => setTimeout(resolve, 100));
      observer.disconnect();
      const longest = (from, to) => Math.max(0, ...tasks.filter((task) => task.startTime - started >= from && task.startTime - started < to).map((task) => task.duration));
      return { open, text, backup, all, longest: longest(0, backup + 100), background: longest(open, all + 100) };
    }, filled.volumeId);
    opens.push(opened.open);
    texts.push(opened);
    await context.close();
  }
  const open = median(opens);
  const floor = median(floors);
  console.log(`cold open + first query: ${ms(open)} (median of ${RUNS}; runs ${opens.map(ms).join(', ')})`);
  console.log(
    `then a chapter's text:   ${ms(median(texts.map((t) => t.text)))}, its newest backup ${ms(median(texts.map((t) => t.backup)))} ` +
      `from the open; longest main-thread task meanwhile ${ms(Math.max(...texts.map((t) => t.longest)))}`,
  );
  console.log(
    `every text and backup in: ${ms(median(texts.map((t) => t.all)))} from the open; longest main-thread task from the first query's answer ` +
      `until then ${ms(Math.max(...texts.map((t) => t.background)))} (goal: none over 100 ms)`,
  );
  console.log(`floor, IndexedDB read:   ${ms(floor)} (runs ${floors.map(ms).join(', ')})`);
  console.log(`ratio ${(open / floor).toFixed(2)} (goal ≤ 2)`);

  // 3. Saves of a long chapter, with the longest main-thread task from the save through its write to storage.
  context = await launch();
  page = await openPage(context);
  const saves = await page.evaluate(async () => {
    const { DBManager, ChapterRepository, saveBookWithFirstChapter, saveChapterContent } = window.data;
    DBManager.init('bench-save');
    const { chapterId } = await saveBookWithFirstChapter('长章');
    const line = '他走进了那间安静的屋子，窗外的雨一直没有停下来，灯光把影子拉得很长。';
    const lines = Array.from({ length: Math.ceil(200_000 / (line.length + 5)) }, (_, i) => `    ${line}${i % 10}`);
    const base = lines.join('\n').slice(0, 200_000);
    await saveChapterContent({ id: chapterId, content: base });
    await DBManager.flush();
    const edits = {
      'one-character edit': base.slice(0, 100_000) + '啊' + base.slice(100_001),
      're-indented lines': base.split('\n').map((l) => l.trimStart()).join('\n'),
      'full replacement': Array.from(base, (_, i) => String.fromCharCode(0x4e00 + ((i * 13) % 20000))).join(''),
    };
    const results = {};
    const { longestTaskOf } = window;
    for (const [name, text] of Object.entries(edits)) {
      await DBManager.flush();
      const save = await longestTaskOf(() => saveChapterContent({ id: chapterId, content: text }));
      // The timer writes to storage in a task of its own; so does this.
      await new Promise((resolve) => setTimeout(resolve, 0));
      const store = await longestTaskOf(() => DBManager.flush());
      results[name] = { saved: save.took, longest: save.longest, stored: store.took, storeLongest: store.longest };
    }
    // A chapter that already has its 30 backups: a new one re-serialises the stored chunk that holds them.
    for (let i = 0; i < 30; i++) await saveChapterContent({ id: chapterId, content: i % 2 ? base : edits['full replacement'] });
    await DBManager.flush();
    const save = await longestTaskOf(() => saveChapterContent({ id: chapterId, content: edits['re-indented lines'] }));
    await new Promise((resolve) => setTimeout(resolve, 0));
    const store = await longestTaskOf(() => DBManager.flush());
    results['with 30 backups'] = { saved: save.took, longest: save.longest, stored: store.took, storeLongest: store.longest };
    // A chapter of 10,000 characters among 100 such chapters: a one-character edit stores its text
    // without rewriting its neighbours'.
    const { volumeId } = await saveBookWithFirstChapter('百章');
    const chapterText = (seed) => Array.from({ length: 10_000 }, (_, i) => (i % 50 === 49 ? '\n' : String.fromCharCode(0x4e00 + ((seed * 31 + i * 7) % 20000)))).join('');
    const chapterIds = [];
    for (let c = 0; c < 100; c++) {
      const id = await ChapterRepository.saveChapter({ name: `第${c + 1}章`, parentId: volumeId });
      await saveChapterContent({ id, content: chapterText(c) });
      chapterIds.push(id);
    }
    await DBManager.flush();
    const edited = chapterText(50).slice(0, 5000) + '啊' + chapterText(50).slice(5001);
    const neighbour = await longestTaskOf(() => saveChapterContent({ id: chapterIds[50], content: edited }));
    await new Promise((resolve) => setTimeout(resolve, 0));
    const neighbourStore = await longestTaskOf(() => DBManager.flush());
    results['among 100 chapters'] = { saved: neighbour.took, longest: neighbour.longest, stored: neighbourStore.took, storeLongest: neighbourStore.longest };
    return results;
  });
  await context.close();
  const task = (value) => (value ? ms(value) : 'none over 50 ms');
  console.log('200,000-character chapter, then a 10,000-character one among 100 (goal: no task over 50 ms)');
  for (const [name, { saved, longest, stored, storeLongest }] of Object.entries(saves))
    console.log(
      `  ${name.padEnd(19)} save ${ms(saved).padStart(6)}, longest task ${task(longest)}; ` +
        `write to storage ${ms(stored).padStart(6)}, longest task ${task(storeLongest)}`,
    );

  // 4. Storing a chapter of the largest size a chapter may have, beside putting the same text
  // straight into IndexedDB in the same page.
  context = await launch();
  page = await openPage(context);
  const big = await page.evaluate(async (mib) => {
    const { DBManager, saveBookWithFirstChapter, saveChapterContent } = window.data;
    DBManager.init('bench-big');
    const { chapterId } = await saveBookWithFirstChapter('巨章');
    await DBManager.flush();
    // Prose of ideographs, a comma now and then and a line break every 60 characters: 3 bytes
    // a character in UTF-8.
    const line = Array.from({ length: 60 }, (_, i) => (i % 12 === 11 ? '，' : String.fromCharCode(0x4e00 + ((i * 37) % 20000)))).join('');
    const text = line.concat('\n').repeat(Math.ceil((mib * 1024 * 1024) / 3 / 61)).slice(0, Math.floor((mib * 1024 * 1024) / 3));
    // Made whole now (a repeated text is built lazily), and in a task before the measured ones.
    text.indexOf('\0');
    await new Promise((resolve) => setTimeout(resolve, 0));
    const { longestTaskOf } = window;
    const stored = await longestTaskOf(async () => {
      await saveChapterContent({ id: chapterId, content: text });
      await DBManager.flush();
    });
    const floor = await longestTaskOf(
      () =>
        new Promise((resolve, reject) => {
          const opening = indexedDB.open('bench-big-floor', 1);
          opening.onupgradeneeded = () => opening.result.createObjectStore('texts');
          opening.onerror = () => reject(opening.error);
          opening.onsuccess = () => {
            const tx = opening.result.transaction('texts', 'readwrite');
            tx.objectStore('texts').put(text, 'chapter');
            tx.oncomplete = () => resolve(opening.result.close());
            tx.onabort = () => reject(tx.error);
          };
        }),
    );
    return { characters: text.length, stored, floor };
  }, BIG_MIB);
  await context.close();
  console.log(
    `a chapter of ${BIG_MIB} MiB (${big.characters.toLocaleString('en')} characters) saved with its backup and stored: ` +
      `${ms(big.stored.took)}, longest task ${task(big.stored.longest)} (goal: none over 100 ms)`,
  );
  console.log(`  floor, the text put straight into IndexedDB: ${ms(big.floor.took)}, longest task ${task(big.floor.longest)}`);

  // 5. Permanent delete of a book of 2,000 chapters.
  context = await launch();
  page = await openPage(context);
  const deleted = await page.evaluate(async () => {
    const { DBManager, BookRepository, VolumeRepository, Tables, deleteBookAndChildren } = window.data;
    DBManager.init('bench-delete');
    const bookId = await BookRepository.saveBook({ name: '删' });
    const volumeIds = [];
    for (let v = 0; v < 20; v++) volumeIds.push(await VolumeRepository.saveVolume({ name: `卷${v}`, parentId: bookId }));
    const db = DBManager.database;
    await db.write(async () => {
      const rows = [];
      for (let c = 0; c < 2000; c++) {
        const chapter = db.get(Tables.chapter).prepareCreate((row) => {
          row.name = `第${c + 1}章`;
          row.parentId = volumeIds[c % 20];
          row.sort = c;
          row.status = 0;
        });
        rows.push(chapter);
        rows.push(db.get(Tables.content).prepareCreate((row) => {
          row._raw.id = chapter.id;
          row.content = '正文';
          row.status = 0;
        }));
        rows.push(db.get(Tables.backup).prepareCreate((row) => {
          row.recordId = chapter.id;
          row.content = '正文';
          row._raw._status = 'synced';
        }));
      }
      await db.batch(rows);
    });
    await DBManager.flush();
    let longest = 0;
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) longest = Math.max(longest, entry.duration);
    });
    observer.observe({ type: 'longtask' });
    const started = performance.now();
    await deleteBookAndChildren(bookId);
    const took = performance.now() - started;
    await DBManager.flush();
    observer.disconnect();
    return { took, longest };
  });
  await context.close();
  console.log(`permanent delete of a 2,000-chapter book: ${ms(deleted.took)}; longest task ${ms(deleted.longest)}`);
} finally {
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
