// Version view benchmark, in Chromium: the comparison of two 200,000-character versions of a
// chapter that differ by 1% scattered edits. It prints figures beside a floor measured in the same
// run and never fails on time.
//
//   show       from mounting the view on the pair to the painted compared text (the comparison
//              runs in the view's worker), and the longest main-thread task meanwhile
//   floor      diff-match-patch's own diff_main on the same pair, called directly on the page
//
//   node bench/versionDiff.mjs [--chars 200000] [--runs 5]
// Builds its page (bench/versionDiff) first.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, median, option, serveHarness } from './support.mjs';

const CHARS = option('chars', 200_000);
const RUNS = option('runs', 5);

const { url, server } = await serveHarness('bench/versionDiff/vite.config.ts');

/** A fixed pseudo-random sequence, so every run compares the same texts. */
function random(seed) {
  let state = seed;
  return () => ((state = (state * 1103515245 + 12345) % 2 ** 31) / 2 ** 31);
}

/**
 * Chinese prose of `length` characters in paragraphs of 50 to 300 characters, and a copy with 1% of
 * its characters replaced, inserted or deleted.
 */
function versions(length) {
  const next = random(7);
  const pool = '的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可而子说也你过文书写章节天下江湖风雨，。！？';
  const pick = () => pool[Math.floor(next() * pool.length)];
  const base = [];
  let paragraphEnd = 0;
  for (let at = 0; at < length; at++) {
    if (at === paragraphEnd) paragraphEnd = at + 50 + Math.floor(next() * 250);
    base.push(at === paragraphEnd - 1 ? '\n' : pick());
  }
  const changed = [...base];
  for (let edit = 0; edit < length / 100; edit++) {
    const at = Math.floor(next() * changed.length);
    const kind = next();
    if (kind < 0.4) changed[at] = pick();
    else if (kind < 0.7) changed.splice(at, 0, pick());
    else changed.splice(at, 1);
  }
  return [base.join(''), changed.join('')];
}

const ms = (value) => `${value.toFixed(0)} ms`;

const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-diff-'));
let context;
try {
  context = await launchChromium(profile, { viewport: { width: 1280, height: 800 } });
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  await page.waitForFunction(() => 'versionDiff' in window);
  const [base, selected] = versions(CHARS);

  const shows = [];
  const floors = [];
  const longest = [];
  const differing = [];
  for (let run = 0; run < RUNS; run++) {
    await page.evaluate(() => window.versionDiff.unmount());
    floors.push(await page.evaluate(([a, b]) => window.versionDiff.floor(a, b), [base, selected]));
    const { show, longTask } = await page.evaluate(async ([a, b]) => {
      const tasks = [];
      const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries().map((entry) => entry.duration)));
      observer.observe({ type: 'longtask' });
      const show = await window.versionDiff.show(a, b);
      await new Promise((resolve) => setTimeout(resolve, 100));
      observer.disconnect();
      return { show, longTask: Math.max(0, ...tasks) };
    }, [base, selected]);
    // diff_main settles for a coarser comparison once it has run for a second, so on a busy machine
    // the view's worker and the floor can end up with different spans: reported, never failed on.
    if (show.segments !== floors[run].segments) differing.push(`${show.segments} against ${floors[run].segments}`);
    shows.push(show.ms);
    longest.push(longTask);
  }

  console.log(`comparison of two ${CHARS.toLocaleString('en')}-character versions in paragraphs, 1% scattered edits (${floors[0].segments} spans), ${RUNS} runs, medians:`);
  console.log(`  view shown ${ms(median(shows))}   floor (diff_main on the page) ${ms(median(floors.map((f) => f.ms)))}   ${(median(shows) / median(floors.map((f) => f.ms))).toFixed(1)}×   goal within 2×`);
  const worst = Math.max(...longest);
  // The browser reports only tasks over 50 ms: 0 stands for none.
  const task = (value) => (value === 0 ? 'none over 50 ms' : ms(value));
  console.log(`  longest main-thread task while showing: median ${task(median(longest))}, worst ${task(worst)}   goal none over 50 ms`);
  console.log(`  (the floor's own call is one main-thread task of ${ms(median(floors.map((f) => f.ms)))})`);
  if (differing.length)
    console.log(`  spans differ in ${differing.length} of ${RUNS} runs (view against floor: ${differing.join(', ')}): diff_main reached its one-second limit, so compare on a quieter machine`);
} finally {
  await context?.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
