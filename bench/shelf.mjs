// Book shelf benchmark: opening the shelf route with many books, beside the same route with few
// books measured in the same run (the floor). For each book count, on a fresh Chromium profile of
// the application's page with that many books (each with its first volume and chapter):
//   first paint   milliseconds from the route being opened (from another tab) to the first frame
//                 drawn once the covers are in the page (a long grid draws only the rows near
//                 the view, all in one go: the floor's count of covers stands for them);
//   longest task  the longest main-thread task in that span, as the browser's long-task
//                 observer reports it (it reports tasks of 50 ms and more; "< 50" when none).
// Goal: first paint within 2× of the floor, no task over 100 ms. It prints figures and never
// fails on time.
//
//   node bench/shelf.mjs [--books 200] [--floor 20] [--runs 7]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, median, option, serveHarness } from './support.mjs';

const BOOKS = option('books', 200);
const FLOOR = option('floor', 20);
const RUNS = option('runs', 7);
const GOAL = 2;
const TASK_GOAL = 100;

// The page the browser tests of the book screens use: the application, with its data store reachable.
const { url, server } = await serveHarness('e2e/fixtures/shelf-harness/vite.config.ts');

/** Opens the shelf route from the statistics tab once; resolves to {paint, longestTask}. */
const openShelfOnce = (books) => `(async () => {
  const { Router } = window.harness;
  const shelfShown = () => document.querySelector('[data-testid="screen-BookShelf"]');
  Router.replaceScreen('Statistics');
  while (shelfShown()) await new Promise((resolve) => setTimeout(resolve, 20));
  await new Promise((resolve) => setTimeout(resolve, 300));
  let longestTask = 0;
  const observer = new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) longestTask = Math.max(longestTask, entry.duration);
  });
  observer.observe({ type: 'longtask' });
  const start = performance.now();
  Router.replaceScreen('BookShelf');
  const coversIn = () => {
    const grid = [...(shelfShown()?.querySelectorAll('div') ?? [])].find((d) => d.style.display === 'grid');
    return !!grid && grid.querySelectorAll(':scope > div[style*="cursor"]').length >= ${Math.min(books, FLOOR)};
  };
  await new Promise((resolve) => {
    const check = () => (coversIn() ? resolve() : requestAnimationFrame(check));
    check();
  });
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const paint = performance.now() - start;
  // Tasks are reported after they end.
  await new Promise((resolve) => setTimeout(resolve, 100));
  observer.disconnect();
  return { paint, longestTask };
})()`;

async function measure(books) {
  const profile = mkdtempSync(join(tmpdir(), 'yanzhou-shelf-bench-'));
  const context = await launchChromium(profile, { viewport: { width: 1280, height: 800 } });
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(url);
    await page.waitForFunction(() => 'shelf' in window && 'harness' in window);
    await page.getByTestId('screen-BookShelf').waitFor();
    await page.evaluate(async (count) => {
      for (let n = 1; n <= count; n += 1) await window.shelf.saveBookWithFirstChapter(`书籍${n}`);
    }, books);
    await page.getByTestId('continue-writing-bar').waitFor();
    await page.evaluate(openShelfOnce(books)); // warm-up: the routes' code is loaded
    const results = [];
    for (let run = 0; run < RUNS; run += 1) results.push(await page.evaluate(openShelfOnce(books)));
    return results;
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const task = (ms) => (ms === 0 ? '< 50' : ms.toFixed(0));

try {
  const floor = await measure(FLOOR);
  const many = await measure(BOOKS);
  const floorPaint = median(floor.map((r) => r.paint));
  const manyPaint = median(many.map((r) => r.paint));
  const longest = (results) => Math.max(...results.map((r) => r.longestTask));
  console.log(`shelf route open to first paint, median of ${RUNS} (ms)`);
  console.log(`  ${String(FLOOR).padStart(4)} books  ${floorPaint.toFixed(1).padStart(8)}   longest task ${task(longest(floor))} ms   (floor)`);
  console.log(`  ${String(BOOKS).padStart(4)} books  ${manyPaint.toFixed(1).padStart(8)}   longest task ${task(longest(many))} ms`);
  console.log(`  ratio ${(manyPaint / floorPaint).toFixed(2)}× (goal within ${GOAL}×), longest task goal ≤ ${TASK_GOAL} ms`);
} finally {
  server.close();
}
