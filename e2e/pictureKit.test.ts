// The kit's picture pieces in Chromium: the charts report clicks and follow their panel's size,
// a capture is a PNG at twice the view's size that its consumer can still read after the call,
// the ripple animations play, and none of it reaches beyond the page's origin.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { barColors } from './fixtures/kit-harness/barColors.ts';
import type { ChartName } from './fixtures/kit-harness/harness.tsx';
import { kitHarness } from './fixtures/kit-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { patience } from './support/waits.ts';

// The chart library, the screenshot library, the animation player and its renderer all come from
// the page's own origin.
const harness = harnessPageForTests(kitHarness, 'pictureKit');
let page: Page;
beforeEach(() => {
  page = harness.page;
});

/** Colours within a small distance on every channel. */
expect.extend({
  toBeNear(actual: string, expected: string) {
    const channels = (hex: string) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
    const [a, b] = [channels(actual), channels(expected)];
    const pass = a.every((value, index) => Math.abs(value - b[index]) <= 24);
    return { pass, message: () => `expected ${actual} ${pass ? 'not ' : ''}to be near ${expected}` };
  },
});
declare module 'vitest' {
  interface Matchers {
    toBeNear(expected: string): void;
  }
}

const presses = (chart: ChartName) => page.evaluate((chart) => window.pictureKit.presses[chart], chart);
const chartSize = (chart: ChartName) => page.evaluate((chart) => window.pictureKit.chartSize(chart), chart);
const colorAt = (chart: ChartName, index: number, value: number) =>
  page.evaluate(([chart, index, value]) => window.pictureKit.colorAt(chart, index, value), [chart, index, value] as const);

async function chartReady(chart: ChartName) {
  await page.waitForFunction((chart) => {
    try {
      return window.pictureKit.chartSize(chart).chart[0] > 0;
    } catch {
      return false; // the chart library is still loading
    }
  }, chart);
}

async function clickAt(chart: ChartName, index: number, value: number) {
  const [x, y] = await page.evaluate(([chart, index, value]) => window.pictureKit.pointOf(chart, index, value), [chart, index, value] as const);
  await page.mouse.click(x, y);
}

/** A point inside the chart's element but outside its plot area (its top-left corner). */
async function outsidePlot(chart: ChartName): Promise<[number, number]> {
  const box = (await page.locator(`[data-chart="${chart}"] div[id]`).boundingBox())!;
  return [box.x + 2, box.y + 2];
}

async function clickOutsidePlot(chart: ChartName) {
  await page.mouse.click(...(await outsidePlot(chart)));
}

// Bars grow into place and change colour with an animation: a test waits for the colours it
// expects. The pointer moves off the bars first, so that none is drawn in its hover tone, but stays
// over the chart: leaving the chart clears the selection.
async function pointerOffBars(chart: ChartName) {
  await page.mouse.move(...(await outsidePlot(chart)));
}

describe('charts', () => {
  it('the line chart reports the clicked category, again on a second click, and −1 when cleared', async () => {
    await chartReady('line');
    await clickAt('line', 2, 180);
    await clickAt('line', 2, 180);
    await clickAt('line', 5, 300);
    await clickOutsidePlot('line');
    expect(await presses('line')).toEqual([2, 2, 5, -1]);
  });

  it('the bar chart in a panel that opens from zero width takes the panel size, and highlights the clicked category until cleared', async () => {
    await page.waitForFunction(() => {
      try {
        return window.pictureKit.chartSize('bar') !== undefined;
      } catch {
        return false;
      }
    });
    expect((await chartSize('bar')).element[0]).toBe(0);
    await page.evaluate(() => window.pictureKit.openBarPanel());
    await chartReady('bar');
    await page.waitForFunction(() => window.pictureKit.chartSize('bar').chart[0] === 600);
    const size = await chartSize('bar');
    expect(size.chart).toEqual(size.element);
    expect(size.chart).toEqual([600, 240]);

    // Category 3 holds 220 (first series) and 90 (second), stacked.
    await pointerOffBars('bar');
    await expect.poll(() => Promise.all([colorAt('bar', 3, 110), colorAt('bar', 3, 265)]), patience).toEqual([barColors.first, barColors.second]);
    await clickAt('bar', 3, 110);
    await pointerOffBars('bar');
    // The selected bars are also the axis pointer's emphasis, which the library draws a little lighter.
    await expect.poll(() => colorAt('bar', 3, 110), patience).toBeNear(barColors.highlight);
    await expect.poll(() => colorAt('bar', 3, 265), patience).toBeNear(barColors.highlight);
    expect(await colorAt('bar', 2, 90)).toBe(barColors.first);
    await clickOutsidePlot('bar');
    await pointerOffBars('bar');
    await expect.poll(() => colorAt('bar', 3, 110), patience).toBe(barColors.first);
    expect(await presses('bar')).toEqual([3, -1]);
  });
});

describe('share capture', () => {
  it('is a PNG of twice the view size, readable from the address in the call and from the image after it', async () => {
    const [width, height] = await page.evaluate(() => window.pictureKit.shareViewSize());
    expect(width).toBe(300);
    await page.evaluate(() => window.pictureKit.capture());
    await page.waitForFunction(() => window.pictureKit.captures.length === 1);
    const [capture] = await page.evaluate(() => window.pictureKit.captures);
    expect(capture.bytesFromImage).toEqual(capture.bytesFromUri);
    const png = Buffer.from(capture.bytesFromImage);
    expect(png.subarray(0, 8)).toEqual(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
    // The first chunk is IHDR: width and height, big-endian, at bytes 16 and 20.
    expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual([width * 2, height * 2]);
  });
});

it('the ripple animations play, drawn by the bundled renderer', async () => {
  await page.waitForFunction(() => window.pictureKit.animationFrames().every((frame) => frame.painted > 0), undefined, { timeout: 30_000 });
  const alphas = async () => (await page.evaluate(() => window.pictureKit.animationFrames())).map((frame) => frame.alpha);
  const first = await alphas();
  await expect.poll(alphas, patience).not.toEqual(first);
  expect(harness.requested.filter((address) => address.endsWith('.wasm')).map((address) => new URL(address).origin)).toEqual([harness.server.origin]);
});
