// A 2,000,000-character paste into the whole application in the real host (WebKitGTK), and the
// opening of that chapter after a restart, beside a textarea in the same host doing the same. It
// prints figures and never fails on time.
//
//   xvfb-run -a -s "-screen 0 1600x1200x24" node bench/appPaste.mjs [--lines 50000] [--chars 2000000]
//
// Needs `make build`. See bench/README.md for what each figure is.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { armPaste, installTextMeasure, mountTextarea, numberedLines, offerOnCopy, timeOpening } from './editorPage.mjs';
import { startHost } from './hostDriver.mjs';
import { fail, option } from './support.mjs';

const program = fileURLToPath(new URL('../.build/host/yanzhou', import.meta.url));
// Lines of a few dozen characters, as a pasted manuscript has.
const LINES = option('lines', 50_000);
const CHARS = option('chars', 2_000_000);
const watchMs = 10_000;
const closeWaitMs = 60_000;
if (!process.env.DISPLAY) fail('the host needs an X display: run under xvfb-run');
// Software compositing of the shelf's blurred labels is slow under Xvfb (see README).
process.env.WEBKIT_DISABLE_COMPOSITING_MODE = '1';

const xdotool = (...args) => execFileSync('xdotool', args);
const step = (what) => process.argv.includes('--verbose') && console.log(`${new Date().toISOString()} ${what}`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Calls `fn` in the page until it returns something truthy; resolves to that. */
async function until(host, fn, arg, what, timeout = 600_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const result = await host.call(fn, arg);
    if (result) return result;
    if (Date.now() > end) fail(`never happened: ${what}`);
    await sleep(100);
  }
}

const editorReady = () => !!document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"]) [data-slate-editor]');
/** Presses the book's cover when the shelf shows it; with `measureTail`, measures from the press until that text is painted. */
function pressCover({ name, measureTail, watchMs }) {
  const cover = [...document.querySelectorAll('[data-testid="screen-BookShelf"] div')].find((d) => d.style.cursor === 'pointer' && d.textContent === name);
  if (!cover) return null;
  const measuring = measureTail && window.measureText(performance.now(), measureTail, '', watchMs);
  cover.click();
  return measuring ?? true;
}
/** The centre of the element `selector` finds, in the window's coordinates. */
function centreOf(selector) {
  const element = document.querySelector(selector);
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return box.width > 0 ? [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)] : null;
}
const toastShown = (text) => [...document.querySelectorAll('body *')].some((node) => node.childElementCount === 0 && node.textContent === text);

/** Creates a book from the empty shelf and opens its chapter in the editor; resolves to the window's X id. */
async function openNewBook(host, name) {
  const xid = await host.xid();
  const createButton = () => [...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建书籍');
  await until(host, `() => !!(${createButton})()`, undefined, 'the shelf');
  // The name dialog asks for a login; a local token is one.
  await host.call(`() => { localStorage.setItem('ambit\\\\storage-token-key', 'token'); (${createButton})().click(); }`);
  const field = 'input[placeholder="请输入书籍名称"]';
  await until(host, (selector) => !!document.querySelector(selector), field, 'the name dialog');
  xdotool('windowfocus', '--sync', xid);
  await host.call((selector) => document.querySelector(selector).focus(), field);
  xdotool('type', '--delay', '20', name);
  xdotool('key', 'Return');
  await until(host, pressCover, { name }, 'the cover');
  await until(host, editorReady, undefined, 'the editor');
  return xid;
}

/** The paste (with "top." typed before and "q" after), Ctrl+S and the close by the window's button. */
async function pasteIntoApp(home, text, tail) {
  const host = await startHost(program, { home });
  try {
    const xid = await openNewBook(host, 'bench');
    await host.call(() => document.querySelector('[data-slate-editor]').focus());
    xdotool('type', '--delay', '30', 'top.');
    const paste = await pasteAndType(host, text, tail);
    step('letter shown');
    // The autosave's ticks after the letter: the longest stall in the next two of them.
    const afterwards = await host.call(longestStallFor, 7_000);
    step('autosave watched');
    const saveStart = Date.now();
    xdotool('key', 'ctrl+s');
    await until(host, toastShown, '保存成功', 'the saved toast');
    const saveMs = Date.now() - saveStart;
    step('saved');
    const [x, y] = await until(host, centreOf, '[data-testid="window-close"]', 'the close button');
    const closeStart = Date.now();
    xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
    step('close pressed');
    // A press that ends nothing is reported, not waited for: the program is then stopped.
    const ended = await Promise.race([host.exited.then(() => true), sleep(closeWaitMs).then(() => false)]);
    return { ...paste, afterwards, saveMs, closeMs: ended ? Date.now() - closeStart : undefined };
  } finally {
    await host.stop();
  }
}

/** A restart on the same home, the cover pressed, until the chapter's last line is painted. */
async function reopenInApp(home, tail) {
  const host = await startHost(program, { home });
  try {
    await installMeasure(host);
    return await until(host, pressCover, { name: 'bench', measureTail: tail, watchMs }, 'the cover');
  } finally {
    await host.stop();
  }
}

/** The same paste and opening in a textarea that replaced the page, in the same host. */
async function textareaFloor(text, tail) {
  const host = await startHost(program);
  try {
    const xid = await host.xid();
    await host.call(mountTextarea, '');
    xdotool('windowfocus', '--sync', xid);
    const paste = await pasteAndType(host, text, tail);
    await host.reload();
    await host.call(mountTextarea, '');
    await installMeasure(host);
    const opening = await host.call(timeOpening, { surface: 'textarea', text, tail, watchMs });
    return { paste, opening };
  } finally {
    await host.stop();
  }
}

const installMeasure = (host) => host.call(installTextMeasure);

/** Copies `text` as another program would, pastes it with Ctrl+V into the focused field and types "q"; the page's timings. */
async function pasteAndType(host, text, tail) {
  await installMeasure(host);
  await host.call(offerOnCopy, text);
  xdotool('key', 'ctrl+c');
  await host.call(armPaste, { tail, letter: 'q', watchMs });
  xdotool('key', 'ctrl+v');
  xdotool('type', 'q');
  step('pasted');
  return host.call(() => window.pasteResult);
}

/** The longest gap between two turns of a chain of 0 ms timers over the next `ms` milliseconds. */
function longestStallFor(ms) {
  return new Promise((resolve) => {
    const start = performance.now();
    let last = start;
    let longest = 0;
    const turn = () => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
      if (now - start < ms) setTimeout(turn, 0);
      else resolve(longest);
    };
    setTimeout(turn, 0);
  });
}

const text = numberedLines(CHARS, LINES);
const tail = text.slice(text.lastIndexOf('\n') + 1);
const home = mkdtempSync(join(tmpdir(), 'yanzhou-bench-paste-'));
const load = () => execFileSync('uptime').toString().trim();
try {
  console.log(`load before: ${load()}`);
  const pasted = await pasteIntoApp(home, text, tail);
  // The stored chapter ends with the letter typed after the paste.
  const reopened = await reopenInApp(home, `${tail}q`);
  const floor = await textareaFloor(text, tail);
  console.log(`load after: ${load()}`);
  const ms = (value) => (value === undefined ? '-' : `${Math.round(value).toLocaleString('en')} ms`).padStart(10);
  console.log(`\nhost (WebKitGTK), whole application: ${CHARS.toLocaleString('en')} characters in ${LINES.toLocaleString('en')} lines`);
  console.log('                 app: shown / letter / longest stall     textarea: shown / letter / longest stall   shown ratio');
  const row = (name, app, area) =>
    console.log(`${name.padEnd(17)}${ms(app.shownMs)} ${ms(app.letterMs)} ${ms(app.longestStall)}   ${ms(area.shownMs)} ${ms(area.letterMs)} ${ms(area.longestStall)}   ${(app.shownMs / area.shownMs).toFixed(2)}`);
  row('paste', pasted, floor.paste);
  row('reopening', reopened, floor.opening);
  console.log(`goals: the letter within 2,000 ms of the paste; reopening within 5× of the textarea`);
  console.log(`after the letter, longest stall in 7 s of autosave: ${ms(pasted.afterwards).trim()} (goal ≤ 1,000 ms)`);
  const closed = pasted.closeMs === undefined ? `the program had not ended ${closeWaitMs / 1000} s after it` : ms(pasted.closeMs).trim();
  console.log(`Ctrl+S to "保存成功": ${ms(pasted.saveMs).trim()}; window's close button to the program's exit: ${closed} (bound: the host's 3 s before-exit wait)`);
} finally {
  rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}
