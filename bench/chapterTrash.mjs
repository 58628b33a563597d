// Chapter trash benchmark, in Chromium on the whole application with its real database. It prints
// figures beside a floor measured in the same run and never fails on time.
//
//   A book of CHAPTERS chapters in 30 volumes, a third of them trashed (spread over every volume,
//   all volumes unfolded in the trash), against the floor: the same screen over a book a tenth
//   that size. For each, the time from the route's opening to the first frame painted with its
//   rows, and the longest main-thread task from the opening until the screen has settled.
//   Goal: first paint within 2× of the floor (the list mounts only the rows in view), no task over 100 ms.
//
//   node bench/chapterTrash.mjs [--chapters 3000] [--runs 5] [--verbose]
// Builds the application's test page (e2e/fixtures/side-lists-harness) first.
import { mkdtempSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, median, option, serveHarness } from './support.mjs';

const CHAPTERS = option('chapters', 3000);
const RUNS = option('runs', 5);
const VOLUMES = 30;
const FLOOR_CHAPTERS = Math.max(VOLUMES, Math.round(CHAPTERS / 10));
const [PAINT_GOAL, TASK_GOAL] = [2, 100];

const { url, server } = await serveHarness('e2e/fixtures/side-lists-harness/vite.config.ts');
const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-trash-'));

/** Lays out a book of `chapters` chapters in VOLUMES volumes, trashes every third chapter and unfolds every volume in the trash. */
const fillBook = (page, chapters) =>
  page.evaluate(
    async ({ chapters, volumes }) => {
      const { BookService, ChapterRepository, VolumeRepository, saveBookWithFirstChapter } = window.data;
      const { bookId, volumeId, chapterId } = await saveBookWithFirstChapter(`基准${chapters}`);
      const volumeIds = [volumeId];
      for (let v = 1; v < volumes; v++) volumeIds.push(await VolumeRepository.saveVolume({ parentId: bookId, name: `第${v + 1}卷` }));
      const chapterIds = [chapterId];
      for (let n = 1; n < chapters; n++) {
        const id = await ChapterRepository.saveChapter({ parentId: volumeIds[n % volumes], name: `第${n + 1}章` });
        chapterIds.push(id);
      }
      await ChapterRepository.trashChaptersByIds(chapterIds.filter((_, n) => n % 3 === 0));
      for (const id of volumeIds) BookService.toggleUnfoldVolumeId(bookId, id, 'trash');
      return bookId;
    },
    { chapters, volumes: VOLUMES },
  );

/** Opens the chapter trash and measures it; then closes it and waits until it has gone. */
const measureOpen = (page, bookId) =>
  page.evaluate(async (bookId) => {
    const { Router } = window.harness;
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const screen = () => document.querySelector('[data-testid="screen-ChapterTrash"]');
    const tasks = [];
    const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries()));
    observer.observe({ type: 'longtask' });
    const start = performance.now();
    Router.openChapterTrash({ bookId });
    while (!screen()?.textContent?.includes('删除时间：')) await frame();
    await frame();
    const paint = performance.now() - start;
    await new Promise((resolve) => setTimeout(resolve, 1000));
    observer.disconnect();
    const rows = screen().querySelectorAll('[data-index]').length;
    const longest = Math.max(0, ...tasks.filter((task) => task.startTime >= start).map((task) => task.duration));
    Router.goBack();
    while (screen()) await frame();
    await new Promise((resolve) => setTimeout(resolve, 300));
    return { paint, longest, rows };
  }, bookId);

const ms = (value) => `${value.toFixed(0).padStart(6)} ms`;

try {
  const context = await launchChromium(profile);
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  await page.waitForFunction(() => 'data' in window && document.querySelector('[data-testid="screen-BookShelf"]'));

  const filling = performance.now();
  const large = await fillBook(page, CHAPTERS);
  const small = await fillBook(page, FLOOR_CHAPTERS);
  console.log(`\nfilled two books (${CHAPTERS} and ${FLOOR_CHAPTERS} chapters) in ${((performance.now() - filling) / 1000).toFixed(1)} s`);

  // The first opening loads the screen's code; it is not measured.
  await measureOpen(page, small);
  const results = { large: [], small: [] };
  for (let run = 0; run < RUNS; run++) {
    results.small.push(await measureOpen(page, small));
    results.large.push(await measureOpen(page, large));
    if (process.argv.includes('--verbose')) console.log(`  run ${run + 1}`, JSON.stringify({ small: results.small[run], large: results.large[run] }));
  }
  await context.close();

  const summary = (list) => ({
    paint: median(list.map((result) => result.paint)),
    longest: median(list.map((result) => result.longest)),
    worst: Math.max(...list.map((result) => result.longest)),
    rows: Math.max(...list.map((result) => result.rows)),
  });
  const [big, floor] = [summary(results.large), summary(results.small)];
  const trashed = (chapters) => Math.ceil(chapters / 3);
  console.log(`\nchapter trash, medians of first paint and of the longest task over ${RUNS} runs\n`);
  console.log(`  ${CHAPTERS} chapters, ${trashed(CHAPTERS)} trashed:  first paint ${ms(big.paint)}   longest task ${ms(big.longest)} (worst ${big.worst.toFixed(0)})   rows mounted ${big.rows}`);
  console.log(`  floor: ${FLOOR_CHAPTERS} chapters, ${trashed(FLOOR_CHAPTERS)} trashed:  first paint ${ms(floor.paint)}   longest task ${ms(floor.longest)} (worst ${floor.worst.toFixed(0)})   rows mounted ${floor.rows}`);
  console.log(`  first paint / floor   ${(big.paint / floor.paint).toFixed(2)}×   goal: within ${PAINT_GOAL}×`);
  console.log(`  longest task          ${big.worst.toFixed(0)} ms at worst   goal: none over ${TASK_GOAL} ms`);
  console.log(`  load average          ${loadavg().map((load) => load.toFixed(1)).join(' ')} (other work on the machine lengthens tasks of both books alike)\n`);
} finally {
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
