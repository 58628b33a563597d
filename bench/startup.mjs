// Start-up benchmark: the host against a bare WebKitGTK window showing the same bundle.
//
// For each program, N runs (alternating programs, each with a fresh home and XDG folders):
//   load    milliseconds from spawn to WebKit's report that the page has loaded, as the program
//           prints it on standard output (`@@driver {"event":"load"}`). WebKit sends it once the
//           document has arrived, before the page's module script has been fetched and run;
//   memory  summed proportional set size (Pss) of the program and every process under it
//           (WebKit's web and network processes, …), a settle delay after the load.
// It prints the medians and ranges and the ratio host / bare. It never fails on time; it fails
// when a program does not start or load, or when the host serves another build of the bundle
// than the one on disk.
//
// Then the host on filled databases, each filled once through the page's own data layer
// (bench/seed/) and started again N times on the same home: milliseconds from spawn to the first
// painted frame of the book shelf showing the first book, and the summed Pss read a settle delay
// after it. From one chapter to a writer's 2,000 chapters with 30 local backups each; the chapter
// texts and backups are read after the first screen, so the shelf should not wait for them.
// Their floor comes first: the bare window showing the same page until its shelf screen has
// painted, started the same way on a kept home.
//
// Beside them, the page code a start loads: the JavaScript and CSS files the page requests before
// its first screen paints (its first contentful paint), in bytes as built, against every JavaScript
// and CSS file of the build; what only some screens need is split off and loaded on first use.
// WebKitGTK keeps no resource timing for the app's own scheme, so this is read in Chromium on the
// same built page, served over loopback.
//
//   node bench/startup.mjs [--runs N] [--seeded-runs N] [--settle MS] [--warmup N] [--verbose]
// Needs an X display (the Makefile's `make bench` wraps it in xvfb-run) and a built tree.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { seedScript } from './seed/build.mjs';
import { launchChromium, servePage } from './support.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const GOAL = 1.1;
const SHELF_GOAL = 1.5;
const LOAD_TIMEOUT_MS = 60_000;
const EXIT_TIMEOUT_MS = 5_000;
// A large database is read whole before the shelf shows it.
const SHELF_TIMEOUT_MS = 300_000;

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  if (at < 0) return fallback;
  const value = Number(process.argv[at + 1]);
  if (!Number.isFinite(value) || value < 0) {
    console.error(`--${name} needs a number`);
    process.exit(2);
  }
  return value;
}
const runs = Math.max(1, Math.floor(option('runs', 7)));
const settleMs = option('settle', 1000);
const warmups = Math.floor(option('warmup', 1));
const seededRuns = Math.max(1, Math.floor(option('seeded-runs', 3)));
const verbose = process.argv.includes('--verbose');

const programs = [
  {
    name: 'bare window',
    file: join(root, '.build/host/bench/bench_bare_window'),
    args: [join(root, '.build/web')],
    env: {},
  },
  {
    name: 'host',
    file: join(root, '.build/host/yanzhou'),
    args: [],
    env: { SHELL_TEST_DRIVER: '1' },
  },
];
const [bare, host] = programs;

for (const file of [...programs.map((p) => p.file), bare.args[0]]) {
  if (!existsSync(file)) {
    console.error(`${file} is missing: run \`make build\` first`);
    process.exit(1);
  }
}
if (!process.env.DISPLAY && !process.env.WAYLAND_DISPLAY) {
  console.error('no display: run under xvfb-run (see `make bench`)');
  process.exit(1);
}

/** A home of its own with the XDG folders inside it. */
function isolatedHome() {
  const home = mkdtempSync(join(tmpdir(), 'yanzhou-bench-'));
  const env = {
    HOME: home,
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_RUNTIME_DIR: join(home, 'run'),
  };
  for (const folder of Object.values(env).slice(1)) mkdirSync(folder, { recursive: true, mode: 0o700 });
  return { env, remove: () => rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }) };
}

/** pid → { ppid, name } for every process we can see. */
function processTable() {
  const table = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // ended while we looked
    }
    // The name sits in parentheses and may itself hold spaces or parentheses.
    const open = stat.indexOf('(');
    const close = stat.lastIndexOf(')');
    const fields = stat.slice(close + 2).split(' ');
    table.set(Number(entry), { ppid: Number(fields[1]), name: stat.slice(open + 1, close) });
  }
  return table;
}

/** The process and everything under it. */
function descendants(pid) {
  const table = processTable();
  const children = new Map();
  for (const [child, { ppid }] of table) {
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push(child);
  }
  const found = [];
  const queue = [pid];
  while (queue.length) {
    const next = queue.shift();
    if (!table.has(next)) continue;
    found.push({ pid: next, name: table.get(next).name });
    queue.push(...(children.get(next) ?? []));
  }
  return found;
}

/** Proportional and private (unshared) memory of one process, in KiB. */
function memoryKiB(pid) {
  const rollup = safeRead(`/proc/${pid}/smaps_rollup`);
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0);
  return { pssKiB: field('Pss'), privateKiB: field('Private_Clean') + field('Private_Dirty') };
}

const alive = (pid) => existsSync(`/proc/${pid}`) && !/\) Z /.test(safeRead(`/proc/${pid}/stat`));
function safeRead(file) {
  try {
    return readFileSync(file, 'utf8');
  } catch {
    return '';
  }
}

function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/**
 * One start of the program: its load time and, a settle delay later, its memory. With `home` it
 * runs on that (kept) home instead of a fresh one; with `shelfShows` it also measures the time
 * from spawn to the first frame painted with that text on the book shelf (an empty text: with the
 * shelf screen, whatever it shows yet), and reads the memory after it. The host is asked through
 * its test driver; the bare window runs the same page body after its load. `afterMeasuring` may
 * check the running program and returns an error text or nothing. `endWith` is the signal that
 * ends it.
 */
async function runOnce(program, { afterMeasuring, home: givenHome, shelfShows, endWith = 'SIGTERM' } = {}) {
  const home = givenHome ?? isolatedHome();
  const started = performance.now();
  const spawnedAt = performance.timeOrigin + started;
  const args = program === bare && shelfShows !== undefined ? [...program.args, firstShelfPaint(shelfShows)] : program.args;
  const child = spawn(program.file, args, {
    cwd: root,
    env: { ...process.env, ...home.env, ...program.env },
    stdio: ['pipe', 'pipe', 'pipe'], // stdin stays open: the host's test driver reads it
    detached: true, // a process group of its own, so it can be ended as a whole
  });
  child.stdin.on('error', () => {}); // a program that has ended cannot be written to; that is all
  const stderr = [];
  child.stderr.on('data', (chunk) => stderr.push(chunk));
  const exited = new Promise((resolve) => {
    child.on('exit', (code, signal) => resolve(signal ?? code));
    child.on('error', (error) => resolve(error.message)); // could not be started at all
  });

  const replies = new Map(); // request id → resolve
  let bareReported;
  const bareReport = new Promise((resolve) => (bareReported = resolve));
  const loaded = new Promise((resolve) => {
    let pending = '';
    child.stdout.on('data', (chunk) => {
      pending += chunk;
      let newline;
      while ((newline = pending.indexOf('\n')) >= 0) {
        const line = pending.slice(0, newline);
        pending = pending.slice(newline + 1);
        const message = line.startsWith('@@driver ') ? parseJson(line.slice(9)) : undefined;
        if (message?.event === 'load') resolve(performance.now());
        else if (message?.event === 'evaluated') bareReported(message);
        else if (message && replies.has(message.id)) replies.get(message.id)(message);
      }
    });
  });
  // Runs the body of an async function in the page (the host's test driver only).
  let nextId = 1;
  const evaluate = (body) =>
    new Promise((resolve) => {
      const id = nextId++;
      replies.set(id, resolve);
      child.stdin.write(JSON.stringify({ id, eval: body }) + '\n');
    });
  const outcome = await Promise.race([
    loaded.then((at) => ({ loadMs: at - started })),
    exited.then((code) => ({ error: `exited (${code}) before the page loaded` })),
    // Not holding the event loop open once the race is decided.
    sleep(LOAD_TIMEOUT_MS, undefined, { ref: false }).then(() => ({ error: `no page load within ${LOAD_TIMEOUT_MS} ms` })),
  ]);

  let result = outcome;
  if (!outcome.error && shelfShows !== undefined) {
    const shelf =
      program === bare
        ? await Promise.race([bareReport, sleep(SHELF_TIMEOUT_MS, { error: 'no report' }, { ref: false })])
        : await evaluate(firstShelfPaint(shelfShows));
    if (shelf.error !== undefined) result = { error: `the shelf never showed "${shelfShows}": ${shelf.error}` };
    else result = { ...outcome, shelfMs: shelf.result - spawnedAt };
  }
  if (!result.error) {
    await sleep(settleMs);
    const processes = descendants(child.pid).map((p) => ({ ...p, ...memoryKiB(p.pid) }));
    const sum = (key) => processes.reduce((total, p) => total + p[key], 0) / 1024;
    result = { ...result, processes, pssMiB: sum('pssKiB'), privateMiB: sum('privateKiB') };
    if (afterMeasuring) result.error = await afterMeasuring(evaluate);
  }

  // End the group, then anything under the program that left it, and wait until all are gone
  // so the next run measures its own processes only.
  const leftovers = descendants(child.pid).map((p) => p.pid);
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {}
    for (const pid of leftovers) {
      try {
        process.kill(pid, name);
      } catch {}
    }
  };
  signal(endWith);
  const deadline = performance.now() + EXIT_TIMEOUT_MS;
  const running = () => child.pid !== undefined && child.exitCode === null && child.signalCode === null;
  while (running() || leftovers.some(alive)) {
    if (performance.now() > deadline) {
      signal('SIGKILL');
      await Promise.race([exited, sleep(1000)]);
      break;
    }
    await sleep(20);
  }
  if (!givenHome) home.remove();

  if (result.error) {
    result.error += stderr.length ? `\n${Buffer.concat(stderr).toString().trimEnd()}` : '';
  }
  return result;
}

/**
 * A page body for the host's driver or the bare window: waits, frame by frame, until the book
 * shelf shows an element with exactly `text` (an empty text: until the shelf screen itself is on
 * the page, whatever it shows yet), then for that frame to be painted; returns the moment as
 * epoch milliseconds.
 */
function firstShelfPaint(text) {
  const shelf = '[data-testid="screen-BookShelf"]';
  const shown =
    text === ''
      ? `document.querySelector('${shelf}')?.getBoundingClientRect().width > 0`
      : `[...document.querySelectorAll('${shelf} *')].some((node) => node.childElementCount === 0 && ` +
        `node.textContent === ${JSON.stringify(text)} && node.getBoundingClientRect().width > 0)`;
  return `
  const shown = () => ${shown};
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const giveUp = performance.now() + ${SHELF_TIMEOUT_MS};
  while (!shown()) {
    if (performance.now() > giveUp) throw new Error('timed out');
    await frame();
  }
  // The frame that draws it has been handed over once the task after the next frame runs.
  await frame();
  await new Promise((resolve) => setTimeout(resolve, 0));
  return performance.timeOrigin + performance.now();`;
}

// The host serves the bundle compiled into it, the bare window the one on disk; a host built
// before the latest front-end build would compare two different pages. The page's index.html
// names its hashed scripts and styles, so the same index.html means the same bundle.
async function sameBundle(evaluate) {
  const reply = await Promise.race([
    evaluate("return await (await fetch('/index.html')).text();"),
    sleep(10_000, { error: 'no answer' }, { ref: false }),
  ]);
  if (reply.error !== undefined) return `could not read the host's index.html: ${reply.error}`;
  if (reply.result !== readFileSync(join(bare.args[0], 'index.html'), 'utf8'))
    return `serves another build of the front-end than ${bare.args[0]}: run \`make build\``;
  return undefined;
}

/** Every JavaScript and CSS file of the build: path → bytes. */
function builtPageCode() {
  const assets = join(bare.args[0], 'assets');
  return new Map(
    readdirSync(assets)
      .filter((name) => /\.(js|css)$/.test(name))
      .map((name) => [`/assets/${name}`, statSync(join(assets, name)).size]),
  );
}

/**
 * The page's JavaScript and CSS in Chromium: the paths requested before the first contentful paint,
 * and those requested in the second after the first screen was on the page (a first screen that
 * pulls code just after painting would show there).
 */
async function pageCodeAtStart() {
  const { url, server } = await servePage(bare.args[0], 'index.html');
  const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-startup-'));
  const context = await launchChromium(profile);
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(url);
    await page.waitForSelector('[data-testid^="screen-"]');
    await page.waitForTimeout(1000);
    const { paint, entries } = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      entries: performance.getEntriesByType('resource').map((entry) => [new URL(entry.name).pathname, entry.startTime]),
    }));
    if (paint === undefined) throw new Error('Chromium reported no first contentful paint');
    const code = entries.filter(([path]) => /\.(js|css)$/.test(path));
    return {
      beforePaint: code.filter(([, at]) => at <= paint).map(([path]) => path),
      afterPaint: code.filter(([, at]) => at > paint).map(([path]) => path),
    };
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
    server.close();
  }
}

function printPageCode({ beforePaint, afterPaint }) {
  const built = builtPageCode();
  const unknown = [...beforePaint, ...afterPaint].filter((path) => !built.has(path));
  if (unknown.length) throw new Error(`the page loaded code that is not in the build: ${unknown.join(', ')}`);
  const number = (value) => value.toLocaleString('en-US');
  const bytes = (paths) => paths.reduce((total, path) => total + built.get(path), 0);
  const list = (paths) => paths.map((path) => `${path.slice('/assets/'.length)} ${number(built.get(path))}`).join(', ');
  const all = [...built.keys()].sort((a, b) => built.get(b) - built.get(a));
  const atStart = bytes(beforePaint);
  const whole = bytes(all);
  console.log();
  console.log('page code, JavaScript and CSS in bytes as built (uncompressed), read in Chromium:');
  console.log(`  before the first screen paints  ${number(atStart).padStart(10)}  ${beforePaint.length} files: ${list(beforePaint)}`);
  console.log(`  whole bundle                    ${number(whole).padStart(10)}  ${all.length} files; the start-up load is ${((100 * atStart) / whole).toFixed(0)}% of it`);
  console.log(`  in the second after the paint   ${number(bytes(afterPaint)).padStart(10)}  ${afterPaint.length} files${afterPaint.length ? `: ${list(afterPaint)}` : ''}`);
  const later = all.filter((path) => !beforePaint.includes(path) && !afterPaint.includes(path));
  console.log(`  not loaded at start             ${number(bytes(later)).padStart(10)}  ${later.length} files: ${list(later)}`);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
  const loadBefore = loadavg()[0];
  const samples = new Map(programs.map((p) => [p, []]));
  const total = warmups + runs;
  for (let round = 0; round < total; ++round) {
    const measured = round >= warmups;
    for (const program of programs) {
      const result = await runOnce(program, { afterMeasuring: program === host && round === 0 ? sameBundle : undefined });
      if (result.error) {
        console.error(`${verbose ? '' : '\n'}${program.name}: ${result.error}`);
        process.exit(1);
      }
      if (measured) samples.get(program).push(result);
      if (verbose) {
        const label = measured ? `run ${round - warmups + 1}` : 'warm-up';
        const mib = (kib) => (kib / 1024).toFixed(1);
        const list = result.processes.map((p) => `${p.name} ${mib(p.pssKiB)}/${mib(p.privateKiB)}`).join(', ');
        console.log(
          `${label.padEnd(8)} ${program.name.padEnd(12)} load ${result.loadMs.toFixed(0).padStart(5)} ms  ` +
            `Pss ${result.pssMiB.toFixed(1).padStart(6)} MiB  (Pss/private MiB: ${list})`,
        );
      } else {
        process.stderr.write('.');
      }
    }
  }
  if (!verbose) process.stderr.write('\n');

  const summary = new Map();
  for (const program of programs) {
    const list = samples.get(program);
    const loads = list.map((r) => r.loadMs);
    const pss = list.map((r) => r.pssMiB);
    summary.set(program, {
      load: { median: median(loads), min: Math.min(...loads), max: Math.max(...loads) },
      pss: { median: median(pss), min: Math.min(...pss), max: Math.max(...pss) },
      privateMiB: median(list.map((r) => r.privateMiB)),
      processes: median(list.map((r) => r.processes.length)),
    });
  }

  // Columns: program | load median, min, max | Pss median, min, max | processes.
  const row = (cells) =>
    (cells[0].padEnd(14) + cells.slice(1, 4).map((c) => c.padStart(8)).join('') + '   ' +
    cells.slice(4, 7).map((c) => c.padStart(8)).join('') + '   ' + (cells[7] ?? '').padStart(9)).trimEnd();
  const loadRatio = summary.get(host).load.median / summary.get(bare).load.median;
  const pssRatio = summary.get(host).pss.median / summary.get(bare).pss.median;
  const verdict = (ratio) => (ratio <= GOAL ? 'within the goal' : 'ABOVE the goal');

  console.log();
  console.log(`start-up: ${runs} runs per program (+${warmups} warm-up), memory read ${settleMs} ms after load`);
  // Both figures move with whatever else the machine is doing; say how busy it was.
  console.log(`machine load average (1 min): ${loadBefore.toFixed(1)} before, ${loadavg()[0].toFixed(1)} after`);
  console.log();
  console.log(`${''.padEnd(14)}${'load (ms)'.padStart(24)}   ${'summed Pss (MiB)'.padStart(24)}`);
  console.log(row(['program', 'median', 'min', 'max', 'median', 'min', 'max', 'processes']));
  for (const program of programs) {
    const { load, pss, processes } = summary.get(program);
    console.log(row([
      program.name,
      ...[load.median, load.min, load.max].map((v) => v.toFixed(0)),
      ...[pss.median, pss.min, pss.max].map((v) => v.toFixed(1)),
      String(processes),
    ]));
  }
  // The minimum is the run least disturbed by the rest of the machine: its ratio is a useful
  // second opinion when the ranges are wide.
  const ratio = (figure, key) => `${(summary.get(host)[figure][key] / summary.get(bare)[figure][key]).toFixed(2)}×`;
  console.log(row(['host / bare', ratio('load', 'median'), ratio('load', 'min'), '', ratio('pss', 'median'), ratio('pss', 'min'), '']));
  // Pss splits shared pages among every process that maps them, so other WebKit programs
  // running at the same time lower both figures; the unshared part does not move with them.
  const privateRatio = summary.get(host).privateMiB / summary.get(bare).privateMiB;
  console.log(
    `unshared memory (Private_*), medians: bare ${summary.get(bare).privateMiB.toFixed(1)} MiB, ` +
      `host ${summary.get(host).privateMiB.toFixed(1)} MiB (${privateRatio.toFixed(2)}×)`,
  );
  console.log();
  console.log(`goal: host within ${GOAL}× of the bare window (medians)`);
  console.log(`      load ${loadRatio.toFixed(2)}× ${verdict(loadRatio)}, memory ${pssRatio.toFixed(2)}× ${verdict(pssRatio)}`);
  printPageCode(await pageCodeAtStart());
  await seededStarts(summary.get(bare).load.median);
}

// Databases the host starts on, each with the goal of its first shelf paint against the bare
// window's page load (none: only shown): from a single chapter to a writer's database of 2,000
// chapters with 30 local backups each, the editor's most.
const seededDatabases = [
  { label: 'one book, one chapter', books: 1, chapters: 1, text: 3_000, backups: 0, goal: SHELF_GOAL },
  { label: '100 books, 2,000 chapters', books: 100, chapters: 2_000, text: 3_000, backups: 0, goal: SHELF_GOAL },
  { label: '300 chapters ×10 backups', books: 10, chapters: 300, text: 3_000, backups: 10 },
  { label: '1,000 chapters ×10 backups', books: 10, chapters: 1_000, text: 3_000, backups: 10 },
  { label: '3,000 chapters ×10 backups', books: 10, chapters: 3_000, text: 3_000, backups: 10, goal: SHELF_GOAL },
  { label: 'one book of 2,000 chapters ×30 backups', books: 1, chapters: 2_000, text: 3_000, backups: 30, goal: 2 },
];

/**
 * Fills a home's logged-out database through the page's own data layer, in a first start of the
 * host. The host is then killed: a closing page would also write its own (empty) view of the same
 * database to storage.
 */
async function seedHome(home, database, script) {
  const seeded = await runOnce(host, {
    home,
    endWith: 'SIGKILL',
    afterMeasuring: async (evaluate) => {
      // The page's own database object writes once after it has opened; the seeding writes after that.
      const empty = await evaluate(firstShelfPaint('还没有创建书籍哦～'));
      if (empty.error !== undefined) return `the empty shelf never showed: ${empty.error}`;
      await sleep(2_000);
      const loadedScript = await evaluate(script);
      if (loadedScript.error !== undefined) return `the seeding script failed: ${loadedScript.error}`;
      const reply = await evaluate(`return await window.benchSeed.seedWritersDatabase(${JSON.stringify(database)});`);
      if (reply.error !== undefined) return `seeding failed: ${reply.error}`;
      database.seedSeconds = reply.result.seconds;
      return undefined;
    },
  });
  if (seeded.error) throw new Error(`seeding ${database.label}: ${seeded.error}`);
}

/**
 * Starts a program again and again on one home until the shelf shows `shelfShows`; the first
 * start warms what every later start finds warm (WebKit's caches, Mesa's shader cache).
 */
async function startsOnHome(program, home, shelfShows, label) {
  const results = [];
  for (let run = 0; run < warmups + seededRuns; ++run) {
    const result = await runOnce(program, { home, shelfShows });
    if (result.error) throw new Error(`${label}: ${result.error}`);
    if (run >= warmups) results.push(result);
    if (verbose) console.log(`${label}: shelf ${result.shelfMs.toFixed(0)} ms, Pss ${result.pssMiB.toFixed(1)} MiB`);
    else process.stderr.write('.');
  }
  return { results, storedMiB: folderMiB(home.env.XDG_DATA_HOME) };
}

/** Starts on one kept home, which is removed afterwards. */
async function onKeptHome(body) {
  const home = isolatedHome();
  try {
    return await body(home);
  } finally {
    home.remove();
  }
}

async function seededStarts(bareLoadMs) {
  // The floor beside the host's rows: the bare window showing the same page, whose data then
  // lives in the browser's own storage, until the shelf screen has painted, whatever it shows.
  const bareLabel = 'bare window: the shelf screen';
  const floor = await onKeptHome((home) => startsOnHome(bare, home, '', bareLabel));
  const bareShelfMs = median(floor.results.map((r) => r.shelfMs));
  const script = await seedScript();
  const rows = [{ label: bareLabel, ...floor }];
  for (const database of seededDatabases) {
    rows.push({
      label: database.label,
      goal: database.goal,
      ...(await onKeptHome(async (home) => {
        await seedHome(home, database, script);
        return startsOnHome(host, home, '书籍1', database.label);
      })),
    });
  }
  if (!verbose) process.stderr.write('\n');

  console.log();
  console.log(`the host on a filled database: ${seededRuns} starts each (+${warmups} warm-up), memory read ${settleMs} ms after the shelf`);
  console.log('(chapters of 3,000 characters, spread evenly over the books; each database filled through the page\'s data layer)');
  console.log(`${'database'.padEnd(40)}${'stored MiB'.padStart(11)}${'load ms'.padStart(9)}${'exec → shelf ms'.padStart(17)}${'min'.padStart(7)}${'max'.padStart(7)}${'Pss MiB'.padStart(10)}${'vs bare load'.padStart(14)}${'vs bare shelf'.padStart(15)}`);
  for (const { label, results, storedMiB } of rows) {
    const shelf = results.map((r) => r.shelfMs);
    console.log(
      label.padEnd(40) +
        storedMiB.toFixed(0).padStart(11) +
        median(results.map((r) => r.loadMs)).toFixed(0).padStart(9) +
        median(shelf).toFixed(0).padStart(17) +
        Math.min(...shelf).toFixed(0).padStart(7) +
        Math.max(...shelf).toFixed(0).padStart(7) +
        median(results.map((r) => r.pssMiB)).toFixed(1).padStart(10) +
        `${(median(shelf) / bareLoadMs).toFixed(2)}×`.padStart(14) +
        `${(median(shelf) / bareShelfMs).toFixed(2)}×`.padStart(15),
    );
  }
  console.log();
  console.log(`goals: exec → first shelf paint against the bare window's page load (${bareLoadMs.toFixed(0)} ms)`);
  for (const { label, goal, results } of rows.filter((row) => row.goal)) {
    const ratio = median(results.map((r) => r.shelfMs)) / bareLoadMs;
    console.log(`      ${label}: ${ratio.toFixed(2)}×, goal ${goal}× — ${ratio <= goal ? 'within the goal' : 'ABOVE the goal'}`);
  }
}

/** The bytes under a folder, in MiB. */
function folderMiB(folder) {
  let bytes = 0;
  for (const entry of readdirSync(folder, { withFileTypes: true, recursive: true })) {
    if (entry.isFile()) bytes += statSync(join(entry.parentPath ?? entry.path, entry.name)).size;
  }
  return bytes / 1024 / 1024;
}

await main();
