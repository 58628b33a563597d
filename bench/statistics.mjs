// Statistics screen benchmark: from opening the route to the three charts painted, and the
// longest main-thread task meanwhile, over a year of daily records from 3 devices beside the same
// screen over one week of them (the floor, measured in the same run). It prints figures and never
// fails on time.
//
//   Goal: the year within 2× of the week; no task over 100 ms.
//
//   node bench/statistics.mjs [--runs 5]
// Runs in Debian's Chromium on the statistics test page (e2e/fixtures/stats-harness), built here.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, median, option, serveHarness } from './support.mjs';

const RUNS = option('runs', 5);
const GOAL = 2;
const TASK_LIMIT = 100;

const { url, server } = await serveHarness('e2e/fixtures/stats-harness/vite.config.ts');

/** `days` days of records up to today from a PC, a second PC and a phone. */
function records(days) {
  const rows = [];
  const today = new Date();
  for (let back = 0; back < days; back++) {
    const date = new Date(today.getFullYear(), today.getMonth(), today.getDate() - back);
    const day = `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
    for (const [device, deviceType] of [['pc', 1], ['laptop', 1], ['phone', 0]]) {
      rows.push({ day, device, deviceType, count: 500 + ((back * 37 + deviceType * 101) % 3000), time: 600 + ((back * 53) % 5400) });
    }
  }
  return rows;
}

/** In the page: opens the statistics route and resolves with the time to its charts' paint and the longest task. */
function openAndMeasure() {
  return new Promise((resolve, reject) => {
    let longest = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) longest = Math.max(longest, entry.duration);
    }).observe({ type: 'longtask' });
    const start = performance.now();
    window.statsHarness.Router.replaceScreen('Statistics');
    const painted = () => {
      const screen = document.querySelector('[data-testid="statistics-screen"]');
      const canvases = screen ? [...screen.querySelectorAll('canvas')].filter((canvas) => canvas.width > 0) : [];
      const boxes = screen?.querySelectorAll('[data-testid="day-info"]').length ?? 0;
      if (canvases.length >= 3 && boxes >= 3) {
        // The frame after the charts' canvases exist has drawn them.
        requestAnimationFrame(() => setTimeout(() => resolve({ ms: performance.now() - start, longest }), 0));
      } else if (performance.now() - start > 120_000) {
        // A page that never shows the charts must end the run with what it shows, not hang it.
        const routes = window.statsHarness.Navigation.getRootState()?.routes.map((route) => route.name) ?? [];
        reject(new Error(`no charts after 120 s: ${canvases.length} canvases, ${boxes} day boxes, routes ${routes.join('/')}`));
      } else requestAnimationFrame(painted);
    };
    painted();
  });
}

async function measure(rows) {
  const profile = mkdtempSync(join(tmpdir(), 'bench-statistics-'));
  const context = await launchChromium(profile, { viewport: { width: 1400, height: 900 } });
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(url);
    await page.waitForFunction(() => 'statsHarness' in window && document.querySelector('[data-testid="screen-BookShelf"]'));
    await page.waitForFunction((seeded) => window.statsHarness.seedStatistics(seeded).then(() => true, () => false), rows);
    // Let the shelf settle before the clock starts.
    await page.waitForTimeout(500);
    return await page.evaluate(openAndMeasure);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const results = { week: [], year: [] };
const data = { week: records(7), year: records(365) };
/** A run whose page never drew its charts is told and tried again on a fresh profile, twice at most. */
async function measureAgainIfStuck(rows) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await measure(rows);
    } catch (error) {
      if (attempt === 3) throw error;
      console.log(`a run failed (${error.message}); trying again`);
    }
  }
}

for (let run = 0; run < RUNS; run++) {
  for (const name of ['week', 'year']) results[name].push(await measureAgainIfStuck(data[name]));
}
server.close();

const row = (name) => {
  const open = results[name].map((result) => result.ms);
  const longest = results[name].map((result) => result.longest);
  return `${name.padEnd(6)} ${String(data[name].length).padStart(6)} rows  open→painted median ${median(open).toFixed(0)} ms (min ${Math.min(...open).toFixed(0)}, max ${Math.max(...open).toFixed(0)})  longest task median ${median(longest).toFixed(0)} ms (max ${Math.max(...longest).toFixed(0)})`;
};
console.log(`statistics screen, ${RUNS} runs each, fresh profile per run`);
console.log(row('week'));
console.log(row('year'));
const ratio = median(results.year.map((r) => r.ms)) / median(results.week.map((r) => r.ms));
const worst = Math.max(...results.year.map((r) => r.longest));
console.log(`year / week: ${ratio.toFixed(2)}× (goal under ${GOAL}×)  longest task over a year: ${worst.toFixed(0)} ms (goal none over ${TASK_LIMIT} ms)`);
