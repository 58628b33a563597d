// Book archive benchmark, in Chromium on the whole application with real IndexedDB: exporting a
// book of CHAPTERS chapters (TEXT characters each, about 20 MB of text at the defaults) through the
// book service, and importing that archive back through the file chooser, each with its total time
// and the longest main-thread task (PerformanceObserver 'longtask') until the data has reached
// storage. Beside them, the floor measured in the same page: the zip library zipping the same texts
// and unzipping that archive alone. It prints figures and never fails on time.
//
//   Goals: each within 2× of its floor, and no task over 100 ms.
//
//   node bench/bookArchive.mjs [--chapters 2000] [--text 3900] [--runs 3]
// Builds the application's test page (e2e/fixtures/app-harness) first.
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fail, launchChromium, median, option, serveHarness } from './support.mjs';

const CHAPTERS = option('chapters', 2000);
const TEXT = option('text', 3900);
const RUNS = option('runs', 3);

const { url, server } = await serveHarness('e2e/fixtures/app-harness/vite.config.ts');
const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-archive-'));
const downloads = mkdtempSync(join(tmpdir(), 'yanzhou-bench-archive-downloads-'));

const ms = (value) => `${value.toFixed(0).padStart(6)} ms`;

/** Installs `window.measure`: runs work and reports its time and the longest task until storage has it. */
function installMeasure() {
  window.measure = {
    longest: 0,
    started: 0,
    start() {
      this.longest = 0;
      this.observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) this.longest = Math.max(this.longest, entry.duration);
      });
      this.observer.observe({ type: 'longtask' });
      this.started = performance.now();
    },
    async stop() {
      const took = performance.now() - this.started;
      await window.books.data.DBManager.flush();
      // Long tasks are reported after they end.
      await new Promise((resolve) => setTimeout(resolve, 200));
      this.observer.disconnect();
      return { took, longest: this.longest };
    },
  };
}

const context = await launchChromium(profile, { acceptDownloads: true });
try {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  await page.waitForFunction(() => 'books' in window);
  await page.getByTestId('screen-BookShelf').waitFor();
  await page.evaluate(installMeasure);

  // A book of CHAPTERS chapters in 10 volumes: common ideographs drawn at random with punctuation
  // and paragraph breaks, which compresses about as well as prose does.
  const bookId = await page.evaluate(
    async ({ CHAPTERS, TEXT }) => {
      const { DBManager, BookRepository, VolumeRepository, Tables } = window.books.data;
      let seed = 1;
      const random = (below) => ((seed = (seed * 1103515245 + 12345) % 2 ** 31), seed % below);
      const character = () => {
        const roll = random(40);
        if (roll === 0) return '\n';
        if (roll < 4) return '，。？！“”'[random(6)];
        return String.fromCharCode(0x4e00 + random(3000));
      };
      const bookId = await BookRepository.saveBook({ name: '基准' });
      const db = DBManager.database;
      const perVolume = Math.ceil(CHAPTERS / 10);
      for (let volume = 0; volume * perVolume < CHAPTERS; volume++) {
        const volumeId = await VolumeRepository.saveVolume({ name: `第${volume + 1}卷`, parentId: bookId });
        for (let first = volume * perVolume; first < Math.min(CHAPTERS, (volume + 1) * perVolume); first += 50) {
          await db.write(async () => {
            const rows = [];
            for (let c = first; c < Math.min(CHAPTERS, (volume + 1) * perVolume, first + 50); c++) {
              const chapter = db.get(Tables.chapter).prepareCreate((row) => {
                row.name = `第${c + 1}章`;
                row.parentId = volumeId;
                row.sort = c;
                row.count = TEXT;
                row.status = 0;
              });
              rows.push(chapter);
              rows.push(
                db.get(Tables.content).prepareCreate((row) => {
                  row._raw.id = chapter.id;
                  row.content = Array.from({ length: TEXT }, character).join('');
                  row.status = 0;
                }),
              );
            }
            await db.batch(rows);
          });
        }
      }
      await DBManager.flush();
      return bookId;
    },
    { CHAPTERS, TEXT },
  );

  const floors = await page.evaluate(
    async ({ bookId, RUNS }) => {
      const { data, fflate } = window.books;
      const { files } = await data.findBookExportFiles(bookId);
      const encoder = new TextEncoder();
      const entries = Object.fromEntries(files.map(({ path, content }) => [path, encoder.encode(content)]));
      const call = (run, input) => new Promise((resolve, reject) => run(input, (error, out) => (error ? reject(error) : resolve(out))));
      const zips = [];
      const unzips = [];
      let archive;
      for (let run = 0; run < RUNS; run++) {
        let started = performance.now();
        archive = await call(fflate.zip, entries);
        zips.push(performance.now() - started);
        started = performance.now();
        await call(fflate.unzip, archive);
        unzips.push(performance.now() - started);
      }
      const text = files.reduce((sum, file) => sum + encoder.encode(file.content).length, 0);
      return { zips, unzips, text, archive: archive.length };
    },
    { bookId, RUNS },
  );

  const exports = [];
  const imports = [];
  let archivePath;
  for (let run = 0; run < RUNS; run++) {
    await page.evaluate(() => window.measure.start());
    const [download, exported] = await Promise.all([
      page.waitForEvent('download', { timeout: 600_000 }),
      page.evaluate(async (bookId) => {
        await window.books.BookService.exportBook(bookId);
        return window.measure.stop();
      }, bookId),
    ]);
    exports.push(exported);
    archivePath = join(downloads, `run${run}.zip`);
    await download.saveAs(archivePath);

    // The last run's toast must have gone, or the wait for this run's would find it at once.
    await page.waitForFunction(() => !document.body.innerText.includes('书籍导入成功！'), null, { timeout: 60_000 });
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.evaluate(() => window.books.BookService.importBook())]);
    await page.evaluate(() => window.measure.start());
    await chooser.setFiles(archivePath);
    await page.getByText('书籍导入成功！').last().waitFor({ timeout: 600_000 });
    imports.push(await page.evaluate(() => window.measure.stop()));
    const imported = await page.evaluate(async (CHAPTERS) => {
      const { BookRepository, VolumeRepository, ChapterRepository } = window.books.data;
      const books = await BookRepository.findBooks();
      const volumes = await VolumeRepository.findVolumesByParentId(books[books.length - 1].id);
      return (await ChapterRepository.findChaptersByParentIds(volumes.map((volume) => volume.id))).length === CHAPTERS;
    }, CHAPTERS);
    if (!imported) fail('the import did not bring back every chapter');
    // Later runs export the original book again; the imported copies leave the shelf's storage.
    await page.evaluate(async () => {
      const { BookRepository } = window.books.data;
      const books = await BookRepository.findBooks();
      await BookRepository.trashBookById(books[books.length - 1].id);
    });
  }

  const figure = (runs, key) => median(runs.map((run) => run[key]));
  const exportTime = figure(exports, 'took');
  const importTime = figure(imports, 'took');
  const zipFloor = median(floors.zips);
  const unzipFloor = median(floors.unzips);
  console.log(
    `\nbook archive: ${CHAPTERS} chapters of ${TEXT} characters (${(floors.text / 2 ** 20).toFixed(1)} MiB of text, ` +
      `zip ${(statSync(archivePath).size / 2 ** 20).toFixed(1)} MiB), medians of ${RUNS} runs in Chromium\n`,
  );
  console.log(`  export through the book service   ${ms(exportTime)}   longest task ${ms(figure(exports, 'longest'))}`);
  console.log(`  floor: zip library's zip           ${ms(zipFloor)}   export / floor ${(exportTime / zipFloor).toFixed(2)}×`);
  console.log(`  import through the book service   ${ms(importTime)}   longest task ${ms(figure(imports, 'longest'))}`);
  console.log(`  floor: zip library's unzip         ${ms(unzipFloor)}   import / floor ${(importTime / unzipFloor).toFixed(2)}×`);
  console.log(`  goals: within 2× of the floor, no task over 100 ms`);
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
  rmSync(downloads, { recursive: true, force: true });
}
