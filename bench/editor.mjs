// Chapter text editor benchmark, in Chromium. It prints figures beside a floor measured in the same
// run and never fails on time.
//
//   keystroke to paint   from a key's `beforeinput` to the first task after the next frame, for
//                        letters typed at the end and in the middle of chapters of 5,000, 50,000
//                        and 200,000 characters; the floor is a plain textarea holding the same
//                        text. Goal: p50 within 2× of the textarea at every size.
//
//   node bench/editor.mjs [--keys 60] [--warmup 10] [--sizes 5000,50000,200000]
// Builds the editor's test page (e2e/fixtures/editor-harness) first.
import { execFileSync } from 'node:child_process';
import { createReadStream, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = fileURLToPath(new URL('..', import.meta.url));
const pageDir = join(root, '.build/e2e/editor-harness');

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  if (at < 0) return fallback;
  const value = Number(process.argv[at + 1]);
  if (!Number.isInteger(value) || value <= 0) {
    console.error(`--${name} needs a positive whole number`);
    process.exit(2);
  }
  return value;
}
const KEYS = option('keys', 60);
const WARMUP = option('warmup', 10);
const at = process.argv.indexOf('--sizes');
const SIZES = at < 0 ? [5_000, 50_000, 200_000] : process.argv[at + 1].split(',').map(Number);
if (!SIZES.every((size) => Number.isInteger(size) && size > 0)) {
  console.error('--sizes needs positive whole numbers separated by commas');
  process.exit(2);
}

execFileSync('npx', ['vite', 'build', '--config', 'e2e/fixtures/editor-harness/vite.config.ts'], { cwd: root, stdio: 'inherit' });

const contentTypes = { '.js': 'text/javascript', '.css': 'text/css', '.html': 'text/html; charset=utf-8' };
const server = createServer((req, res) => {
  const file = join(pageDir, new URL(req.url ?? '/', 'http://x').pathname);
  try {
    if (!statSync(file).isFile()) throw new Error();
  } catch {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'content-type': contentTypes[extname(file)] ?? 'application/octet-stream' });
  createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

/** A chapter of `size` characters: indented paragraphs of about 100 characters. */
function chapter(size) {
  const line = '　　他推开门，雨声一下子大了起来，巷子尽头的灯还亮着，像是谁在等一个迟迟不归的人。'.repeat(3).slice(0, 99);
  return `${line}\n`.repeat(Math.ceil(size / 100)).slice(0, size);
}

/** Installs the measurement: each `beforeinput` starts a clock that stops after the next frame. */
function installProbe() {
  window.latencies = [];
  document.addEventListener(
    'beforeinput',
    () => {
      const start = performance.now();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.latencies.push(performance.now() - start);
        channel.port2.postMessage(null);
      });
    },
    true,
  );
}

/** Replaces the page by a textarea as large as the editor's body, holding `text`. */
function mountTextarea(text) {
  document.getElementById('root').remove();
  const area = document.createElement('textarea');
  area.style.cssText = 'width: 1248px; height: 600px; font-size: 16px; line-height: 2; padding: 16px; border: 0';
  area.value = text;
  document.body.append(area);
  area.focus();
  area.setSelectionRange(text.length, text.length);
}

/** Puts the caret at the end of the chapter's middle line and scrolls it into view. */
function putCaretInTheMiddle(surface) {
  if (surface === 'textarea') {
    const area = document.querySelector('textarea');
    const end = area.value.indexOf('\n', area.value.length / 2);
    area.setSelectionRange(end, end);
    area.blur();
    area.focus();
    return new Promise((resolve) => setTimeout(resolve, 300));
  }
  const strings = document.querySelectorAll('[data-slate-string]');
  const text = strings[Math.floor(strings.length / 2)].firstChild;
  text.parentElement.scrollIntoView({ block: 'center' });
  getSelection().collapse(text, text.length);
  return new Promise((resolve) => setTimeout(resolve, 300));
}

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-editor-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  headless: true,
  viewport: { width: 1280, height: 800 },
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

/** Types WARMUP + KEYS letters one at a time; resolves to the latencies of the last KEYS. */
async function typeAndMeasure(page) {
  for (let index = 0; index < WARMUP + KEYS; index++) {
    await page.keyboard.press(String.fromCharCode(97 + (index % 26)));
    await page.waitForFunction((count) => window.latencies.length >= count, index + 1, { polling: 'raf' });
  }
  return (await page.evaluate(() => window.latencies)).slice(WARMUP);
}

async function measure(surface, text, where) {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  await page.waitForFunction(() => 'editorHarness' in window);
  if (surface === 'textarea') {
    await page.evaluate(mountTextarea, text);
  } else {
    await page.evaluate((text) => {
      window.editorHarness.editor.setText(text);
      window.editorHarness.editor.focus();
    }, text);
    await page.waitForTimeout(300);
  }
  if (where === 'middle') await page.evaluate(putCaretInTheMiddle, surface);
  await page.evaluate(installProbe);
  const latencies = await typeAndMeasure(page);
  return { p50: percentile(latencies, 0.5), p90: percentile(latencies, 0.9) };
}

const ms = (value) => `${value.toFixed(1)} ms`.padStart(9);

try {
  console.log(`keystroke to paint, ${KEYS} letters after ${WARMUP} unmeasured (p50 / p90)`);
  console.log('size        where    editor p50 / p90        textarea p50 / p90      p50 ratio (goal ≤ 2)');
  for (const size of SIZES) {
    const text = chapter(size);
    for (const where of ['end', 'middle']) {
      const editor = await measure('editor', text, where);
      const floor = await measure('textarea', text, where);
      console.log(
        `${String(size).padEnd(12)}${where.padEnd(9)}${ms(editor.p50)} / ${ms(editor.p90)}   ${ms(floor.p50)} / ${ms(floor.p90)}   ${(editor.p50 / floor.p50).toFixed(2)}`,
      );
    }
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  server.close();
}
