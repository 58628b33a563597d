// Picture picking benchmark, in Chromium: a 16384 × 16384 PNG and a 12-megapixel photo (4000 × 3000
// JPEG), each through the book cover's crop (aspect 3/4) and the avatar's (round), on the image
// picker's test page. For each, over --runs picks:
//   dialog        milliseconds from the file being handed to the page to the crop dialog's area shown
//   result        from pressing "确定" to the picker's result
//   longest task  the longest main-thread task from the hand-over to the result, as the browser's
//                 long-task observer reports it (it reports tasks of 50 ms and more; "< 50" when none)
//   size          the result's pixels and bytes, beside the size the picker gave before pictures
//                 were scaled (the crop area at zoom 1 in pixels of the picture)
// The floor, measured in the same run: the browser decoding the same file to the size it is cropped
// from (at most 4096 pixels a side), by itself in a bare worker (createImageBitmap), and the
// longest page task meanwhile.
// Goal: no task over 200 ms; an ordinary photo's result the same size as before. It prints figures
// and never fails on time.
//
//   node bench/pictures.mjs [--runs 3]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { bandedPng } from '../e2e/support/bandedPng.mjs';
import { buildHarness, fail, launchChromium, median, option, servePage } from './support.mjs';

const RUNS = option('runs', 3);
const TASK_GOAL = 200;

const dir = await buildHarness('e2e/fixtures/picker-harness/vite.config.ts');
const { url, server } = await servePage(dir, 'index.html');

/** Starts recording the page's long tasks into `window.benchTasks`. */
function watchTasks() {
  window.benchTasks = [];
  window.benchObserver?.disconnect();
  window.benchObserver = new PerformanceObserver((list) =>
    window.benchTasks.push(...list.getEntries().map((entry) => entry.duration)),
  );
  window.benchObserver.observe({ type: 'longtask' });
}

/** The longest task recorded since `watchTasks`, once the tasks that just ended have been reported. */
async function longestTask() {
  await new Promise((resolve) => setTimeout(resolve, 100));
  window.benchObserver.disconnect();
  return Math.max(0, ...window.benchTasks);
}

/** A 4000 × 3000 photo-like JPEG (soft gradients, shapes and grain), drawn by the browser. */
function photo() {
  const canvas = document.createElement('canvas');
  canvas.width = 4000;
  canvas.height = 3000;
  const context = canvas.getContext('2d');
  const sky = context.createLinearGradient(0, 0, 0, 3000);
  sky.addColorStop(0, '#7fa7d8');
  sky.addColorStop(0.6, '#e8d6b0');
  sky.addColorStop(1, '#5a6b3c');
  context.fillStyle = sky;
  context.fillRect(0, 0, 4000, 3000);
  let seed = 7;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31);
  for (let shape = 0; shape < 400; shape++) {
    context.fillStyle = `hsla(${random() * 360}, 40%, ${30 + random() * 40}%, 0.35)`;
    context.beginPath();
    context.arc(random() * 4000, random() * 3000, 20 + random() * 300, 0, 2 * Math.PI);
    context.fill();
  }
  const grain = context.getImageData(0, 0, 4000, 3000);
  for (let at = 0; at < grain.data.length; at += 4) {
    const shift = (random() - 0.5) * 24;
    grain.data[at] += shift;
    grain.data[at + 1] += shift;
    grain.data[at + 2] += shift;
  }
  context.putImageData(grain, 0, 0);
  return canvas.toDataURL('image/jpeg', 0.92).split(',')[1];
}

/** The browser alone: the file decoded at `size` in a bare worker; milliseconds and longest page task. */
async function floor([address, size]) {
  const file = await (await fetch(address)).blob();
  const source = `self.onmessage = async ({ data }) => {
    const { width, height } = data.size;
    const bitmap = await createImageBitmap(data.file, { resizeWidth: width, resizeHeight: height, resizeQuality: 'high' });
    bitmap.close();
    self.postMessage('decoded');
  };`;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  await new Promise((resolve) => setTimeout(resolve, 100));
  const start = performance.now();
  await new Promise((resolve) => {
    worker.onmessage = resolve;
    worker.postMessage({ file, size });
  });
  const ms = performance.now() - start;
  worker.terminate();
  return ms;
}

const task = (ms) => (ms === 0 ? '< 50' : ms.toFixed(0));

const profile = mkdtempSync(join(tmpdir(), 'yanzhou-bench-pictures-'));
let context;
try {
  context = await launchChromium(profile, { viewport: { width: 1280, height: 800 } });
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  await page.waitForFunction(() => 'pickerHarness' in window);

  const pictures = [
    { name: '16384 × 16384 PNG', file: 'huge.png', width: 16384, height: 16384 },
    { name: '12 MP photo, 4000 × 3000 JPEG', file: 'photo.jpg', width: 4000, height: 3000 },
  ];
  pictures[0].buffer = bandedPng(16384, 16384, [51, 51, 204]);
  pictures[1].buffer = Buffer.from(await page.evaluate(photo), 'base64');
  // Chosen from disk, as a writer does: the browser reads the file itself. The floor fetches the
  // same file from the page's server.
  for (const picture of pictures) writeFileSync(join(dir, picture.file), picture.buffer);
  const uses = [
    { name: 'cover', options: { crop: true, aspectRatio: 3 / 4 }, aspect: 3 / 4 },
    { name: 'avatar', options: { crop: true, cropCircleMask: true }, aspect: 1 },
  ];

  console.log(`picking pictures through the crop dialog, ${RUNS} runs each, medians (longest task: worst run):`);
  for (const picture of pictures) {
    const scale = Math.min(1, 4096 / picture.width, 4096 / picture.height);
    const croppedFrom = { width: Math.round(picture.width * scale), height: Math.round(picture.height * scale) };
    const floors = [];
    const floorTasks = [];
    for (let run = 0; run < RUNS; run++) {
      await page.evaluate(watchTasks);
      floors.push(await page.evaluate(floor, [picture.file, croppedFrom]));
      floorTasks.push(await page.evaluate(longestTask));
    }
    console.log(`  ${picture.name} (${(picture.buffer.length / 1024).toFixed(0)} KB)`);
    console.log(
      `    floor: decoded at ${croppedFrom.width} × ${croppedFrom.height} in a bare worker ${median(floors).toFixed(0)} ms, ` +
        `longest page task ${task(Math.max(...floorTasks))} ms`,
    );
    for (const use of uses) {
      const dialogs = [];
      const results = [];
      const tasks = [];
      let outcome;
      for (let run = 0; run < RUNS; run++) {
        await page.evaluate((options) => {
          window.pickerHarness.options = options;
          window.pickerHarness.outcomes = [];
        }, use.options);
        const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.getByText('选择图片').click()]);
        await page.evaluate(watchTasks);
        const start = Date.now();
        await chooser.setFiles(join(dir, picture.file));
        await page.locator('.reactEasyCrop_CropArea').waitFor({ timeout: 300_000 });
        dialogs.push(Date.now() - start);
        const confirmed = Date.now();
        await page.getByText('确定').click();
        await page.waitForFunction(() => window.pickerHarness.outcomes.length > 0, undefined, { timeout: 300_000 });
        results.push(Date.now() - confirmed);
        tasks.push(await page.evaluate(longestTask));
        outcome = (await page.evaluate(() => window.pickerHarness.outcomes[0])).resolved;
        if (!outcome) fail(`the pick was refused: ${JSON.stringify(await page.evaluate(() => window.pickerHarness.outcomes[0]))}`);
        outcome.bytes = await page.evaluate(async (path) => (await (await fetch(path)).blob()).size, outcome.path);
      }
      // Before, the result was the crop area at zoom 1 in pixels of the picture itself.
      const before =
        picture.width >= picture.height * use.aspect
          ? { width: Math.round(picture.height * use.aspect), height: picture.height }
          : { width: picture.width, height: Math.round(picture.width / use.aspect) };
      console.log(
        `    ${use.name.padEnd(6)} dialog ${median(dialogs).toFixed(0)} ms   result ${median(results).toFixed(0)} ms   ` +
          `longest task ${task(Math.max(...tasks))} ms (goal none over ${TASK_GOAL})   ` +
          `result ${outcome.width} × ${outcome.height}, ${(outcome.bytes / 1024).toFixed(0)} KB (before: ${before.width} × ${before.height})`,
      );
    }
  }
} finally {
  await context?.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
