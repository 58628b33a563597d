// Chapter text editor benchmark, in Chromium and in the real host (WebKitGTK). It prints figures
// beside a floor measured in the same run and never fails on time.
//
//   keystroke to paint   from a key's `beforeinput` to the first task after the next frame, for
//                        letters typed at the end and in the middle of chapters of 5,000, 50,000
//                        and 200,000 characters; the floor is a plain textarea holding the same
//                        text. Goal: p50 within 2× of the textarea at every size.
//   large text           a paste of 2,000,000 characters in 2,000 lines into an empty stored
//                        chapter, with a letter typed right after it, and the opening of such a
//                        stored chapter: the time until the text is painted, until the letter
//                        is, and the longest main-thread stall in the 10 s from the start (the
//                        autosave included); the floor is a textarea given the same text. Goal:
//                        within 5× of the textarea, and the letter shown within 2 s of the paste.
//   first keystroke      the first letter typed after a stored chapter of 200,000 characters
//                        was opened through the chapter session, from its `beforeinput` to the
//                        first task after the next frame, beside the second letter's. Goal:
//                        under 50 ms.
//   autosave stall       the longest main-thread stall from a keystroke in a stored chapter of
//                        200,000 characters, through the chapter session's autosave, until the
//                        database has written to storage. Goal: none over 50 ms.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" node bench/editor.mjs
//       [--keys 60] [--warmup 10] [--saves 3] [--sizes 5000,50000,200000] [--engines chromium,host]
//       [--parts keystrokes,first,large,autosave] [--openings 5]
// Without an X display it measures Chromium only.
//
// Builds the editor's test page (e2e/fixtures/editor-harness) and, for the host, the benchmark's
// host program: the application's host serving that page from its asset table (needs a
// configured host build, `make host`). Keystrokes in Chromium are the browser's own key presses;
// in the host they are X key events sent by xdotool into the display, through GTK's input path.
import { execFile, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { armPaste, autosaveStall, chapter, harnessReady, installProbe, installTextMeasure, latenciesReach, loadEditor, mountTextarea, numberedLines, offerOnCopy, putCaretInTheMiddle, timeOpening, watchStalls } from './editorPage.mjs';
import { startHost } from './hostDriver.mjs';
import { buildHarness, fail, launchChromium, option, servePage } from './support.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const execFileAsync = promisify(execFile);
const hostBuild = join(root, '.build/host');
const harnessHost = join(hostBuild, 'bench/editor_harness_host');
/** The database writes to storage on a 500 ms timer after a save. */
const storageDelayMs = 1_000;
const autosaveSize = 200_000;
const largeSize = 2_000_000;

const largeWatchMs = 10_000;

function listOption(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at < 0 ? fallback : process.argv[at + 1].split(',');
}
const KEYS = option('keys', 60);
const WARMUP = option('warmup', 10);
const SAVES = option('saves', 3);
const SIZES = listOption('sizes', ['5000', '50000', '200000']).map(Number);
if (!SIZES.every((size) => Number.isInteger(size) && size > 0)) fail('--sizes needs positive whole numbers separated by commas');
const ENGINES = listOption('engines', process.env.DISPLAY ? ['chromium', 'host'] : ['chromium']);
if (!ENGINES.every((engine) => engine === 'chromium' || engine === 'host')) fail('--engines takes chromium, host or both');
if (ENGINES.includes('host') && !process.env.DISPLAY) fail('the host needs an X display: run under xvfb-run');
const allParts = ['keystrokes', 'first', 'large', 'autosave'];
const PARTS = listOption('parts', allParts);
if (!PARTS.every((part) => allParts.includes(part))) fail(`--parts takes ${allParts.join(', ')}`);
const OPENINGS = option('openings', 5);
const LARGE_LINES = option('lines', 2_000);
if (!ENGINES.includes('host')) console.log('The host is left out: it needs an X display (run under xvfb-run).');

const pageDir = await buildHarness('e2e/fixtures/editor-harness/vite.config.ts');
if (ENGINES.includes('host')) {
  if (!existsSync(join(hostBuild, 'CMakeCache.txt'))) fail('no host build in .build/host: run `make host` first');
  execFileSync('cmake', ['--build', hostBuild, '--target', 'editor_harness_host'], { cwd: root, stdio: 'inherit' });
}

/**
 * An engine with the test page: `fresh` loads the page anew, `call` runs a function of
 * editorPage.mjs in it, `press` types one key into it, `close` ends it.
 */
async function openChromium() {
  const { url, server } = await servePage(pageDir, 'index.html');
  const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-editor-'));
  const context = await launchChromium(profile, { viewport: { width: 1280, height: 800 } });
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  return {
    name: 'Chromium',
    async fresh() {
      await page.goto(url);
      await page.evaluate(harnessReady);
    },
    call: (fn, arg) => page.evaluate(fn, arg),
    press: (key) => page.keyboard.press(key),
    keys: { copy: 'Control+c', paste: 'Control+v' },
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
      server.close();
    },
  };
}

async function openHost() {
  const host = await startHost(harnessHost);
  const xid = await host.xid();
  execFileSync('xdotool', ['windowfocus', '--sync', xid]);
  return {
    name: 'host (WebKitGTK)',
    async fresh() {
      await host.reload();
      await host.call(harnessReady);
    },
    call: host.call,
    press: (key) => execFileAsync('xdotool', ['key', key]),
    keys: { copy: 'ctrl+c', paste: 'ctrl+v' },
    close: host.stop,
  };
}

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const median = (values) => percentile(values, 0.5);
const letter = (index) => String.fromCharCode(97 + (index % 26));

/** Types WARMUP + KEYS letters one at a time; resolves to the latencies of the last KEYS. */
async function typeAndMeasure(engine) {
  for (let index = 0; index < WARMUP + KEYS; index++) {
    await Promise.all([engine.press(letter(index)), engine.call(latenciesReach, index + 1)]);
  }
  return (await engine.call(() => window.latencies)).slice(WARMUP);
}

async function keystrokes(engine, surface, text, where) {
  await engine.fresh();
  if (surface === 'textarea') await engine.call(mountTextarea, text);
  else await engine.call(loadEditor, { text });
  if (where === 'middle') await engine.call(putCaretInTheMiddle, surface);
  await engine.call(installProbe);
  const latencies = await typeAndMeasure(engine);
  return { p50: percentile(latencies, 0.5), p90: percentile(latencies, 0.9) };
}

/**
 * The latencies of the first two letters typed into a freshly opened stored chapter of `size`
 * characters, or into a textarea just given that text.
 */
async function firstKeystrokes(engine, surface, size) {
  await engine.fresh();
  if (surface === 'textarea') await engine.call(mountTextarea, chapter(size));
  else await engine.call(loadEditor, { text: chapter(size), stored: true });
  await engine.call(installProbe);
  for (let index = 0; index < 2; index++) {
    await Promise.all([engine.press(letter(index)), engine.call(latenciesReach, index + 1)]);
  }
  const [first, second] = await engine.call(() => window.latencies);
  return { first, second };
}

/** SAVES rounds of one keystroke followed by the autosave, in one stored chapter. */
async function autosaves(engine) {
  await engine.fresh();
  await engine.call(loadEditor, { text: chapter(autosaveSize), stored: true });
  const rounds = [];
  for (let index = 0; index < SAVES; index++) {
    await engine.call(watchStalls);
    await engine.press(letter(index));
    rounds.push(await engine.call(autosaveStall, storageDelayMs));
  }
  return rounds;
}

/** A paste of `text` into the focused, empty surface with the letter "q" typed right after it. */
async function pasting(engine, surface, text) {
  await engine.fresh();
  if (surface === 'textarea') await engine.call(mountTextarea, '');
  else await engine.call(loadEditor, { text: '', stored: true });
  await engine.call(installTextMeasure);
  await engine.call(offerOnCopy, text);
  await engine.press(engine.keys.copy);
  await engine.call(armPaste, { tail: text.slice(text.lastIndexOf('\n') + 1), letter: 'q', watchMs: largeWatchMs });
  await engine.press(engine.keys.paste);
  await engine.press('q');
  return engine.call(() => window.pasteResult);
}

/** The opening of `text` as a stored chapter in the focused editor, or as the textarea's value. */
async function opening(engine, surface, text) {
  await engine.fresh();
  await engine.call(surface === 'textarea' ? mountTextarea : loadEditor, surface === 'textarea' ? '' : { text: '' });
  await engine.call(installTextMeasure);
  return engine.call(timeOpening, { surface, text, tail: text.slice(text.lastIndexOf('\n') + 1), watchMs: largeWatchMs });
}

const ms = (value) => `${value.toFixed(1)} ms`.padStart(9);

async function report(engine) {
  if (PARTS.includes('keystrokes')) await reportKeystrokes(engine);
  if (PARTS.includes('first')) await reportFirstKeystroke(engine);
  if (PARTS.includes('large')) await reportLarge(engine);
  if (PARTS.includes('autosave')) await reportAutosave(engine);
}

async function reportKeystrokes(engine) {
  console.log(`\n${engine.name}: keystroke to paint, ${KEYS} letters after ${WARMUP} unmeasured (p50 / p90)`);
  console.log('size        where    editor p50 / p90        textarea p50 / p90      p50 ratio (goal ≤ 2)');
  for (const size of SIZES) {
    const text = chapter(size);
    for (const where of ['end', 'middle']) {
      const editor = await keystrokes(engine, 'editor', text, where);
      const floor = await keystrokes(engine, 'textarea', text, where);
      console.log(
        `${String(size).padEnd(12)}${where.padEnd(9)}${ms(editor.p50)} / ${ms(editor.p90)}   ${ms(floor.p50)} / ${ms(floor.p90)}   ${(editor.p50 / floor.p50).toFixed(2)}`,
      );
    }
  }
}

async function reportFirstKeystroke(engine) {
  console.log(`\n${engine.name}: the first and second letter typed after opening a stored ${autosaveSize.toLocaleString('en')}-character chapter, ${OPENINGS} openings`);
  console.log('surface     first median / worst     second median');
  for (const surface of ['editor', 'textarea']) {
    const rounds = [];
    for (let index = 0; index < OPENINGS; index++) rounds.push(await firstKeystrokes(engine, surface, autosaveSize));
    const firsts = rounds.map((round) => round.first);
    console.log(`${surface.padEnd(12)}${ms(median(firsts))} / ${ms(Math.max(...firsts))}   ${ms(median(rounds.map((round) => round.second)))}`);
  }
  console.log(`${engine.name}: goal for the editor's first letter: under 50 ms`);
}

async function reportLarge(engine) {
  const large = numberedLines(largeSize, LARGE_LINES);
  console.log(
    `\n${engine.name}: ${largeSize.toLocaleString('en')} characters in ${LARGE_LINES.toLocaleString('en')} lines, shown / a letter typed after it shown / longest stall in ${largeWatchMs / 1000} s`,
  );
  console.log('           editor                                  textarea                                shown ratio (goal ≤ 5)');
  for (const [name, run] of [['paste', pasting], ['opening', opening]]) {
    const editor = await run(engine, 'editor', large);
    const floor = await run(engine, 'textarea', large);
    const figures = ({ shownMs, letterMs, longestStall }) => `${ms(shownMs)} / ${letterMs === undefined ? '        -' : ms(letterMs)} / ${ms(longestStall)}`;
    console.log(`${name.padEnd(11)}${figures(editor)}   ${figures(floor)}   ${(editor.shownMs / floor.shownMs).toFixed(2)}`);
  }
  console.log(`${engine.name}: goal for the paste: the letter typed after it shown within 2,000 ms`);
}

async function reportAutosave(engine) {
  const rounds = await autosaves(engine);
  const worst = (...keys) => ms(Math.max(...rounds.flatMap((round) => keys.map((key) => round[key])))).trim();
  console.log(
    `${engine.name}: autosave of a ${autosaveSize.toLocaleString('en')}-character chapter after one keystroke, ${SAVES} rounds: ` +
      `save ${ms(median(rounds.map((round) => round.saveMs))).trim()} (median); longest main-thread stall from the tick through ` +
      `the write to storage ${worst('savingMs', 'storingMs')} (goal ≤ 50 ms): in the save ${worst('savingMs')}, in the write to ` +
      `storage ${worst('storingMs')}; the keystroke before it ${worst('keystrokeMs')}`,
  );
}

for (const open of [ENGINES.includes('chromium') && openChromium, ENGINES.includes('host') && openHost].filter(Boolean)) {
  const engine = await open();
  try {
    await report(engine);
  } finally {
    await engine.close();
  }
}
