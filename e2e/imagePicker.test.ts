// The image picker in Chromium: the real file dialog (answered through the browser's file chooser),
// decoding, the crop dialog and compression, and nothing fetched from elsewhere.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { PickerOutcome } from './fixtures/picker-harness/harness.tsx';
import { pickerHarness } from './fixtures/picker-harness/vite.config.ts';
import { bandedPng } from './support/bandedPng.mjs';
import { harnessPageForTests } from './support/harness.ts';

const harness = harnessPageForTests(pickerHarness, 'pickerHarness');
let page: Page;
beforeEach(() => {
  page = harness.page;
});

interface Chosen {
  name: string;
  mimeType: string;
  buffer: Buffer;
}

/** A PNG of the given size, drawn by the browser. */
async function png(width: number, height: number): Promise<Buffer> {
  const data = await page.evaluate(
    ([w, h]) => {
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      const context = canvas.getContext('2d')!;
      context.fillStyle = '#c33';
      context.fillRect(0, 0, w, h);
      return canvas.toDataURL('image/png').split(',')[1];
    },
    [width, height],
  );
  return Buffer.from(data, 'base64');
}

/** Opens the picker with `options` and answers its file dialog with `file`. */
async function pick(file: Chosen, options: object = {}): Promise<void> {
  await page.evaluate((options) => (window.pickerHarness.options = options), options);
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.getByText('选择图片').click()]);
  expect(chooser.isMultiple()).toBe(false);
  await chooser.setFiles(file);
}

const outcomes = () => page.evaluate(() => window.pickerHarness.outcomes);
async function nextOutcome(timeout?: number): Promise<PickerOutcome> {
  await page.waitForFunction(() => window.pickerHarness.outcomes.length > 0, undefined, { timeout });
  return (await outcomes())[0];
}

const blue: [number, number, number] = [51, 51, 204];
const red: [number, number, number] = [204, 51, 51];

const notAPicture = '请选择 jpg、png 或 webp 格式的图片';
const unreadable = '图片无法读取，请换一张图片';

describe('refusing what is not a readable picture', () => {
  it.each([
    ['a text file', { name: '笔记.txt', mimeType: 'text/plain', buffer: Buffer.from('第一章') }, notAPicture],
    ['a corrupt PNG', { name: '封面.png', mimeType: 'image/png', buffer: Buffer.from('\x89PNG\r\n\x1a\n this is not a picture') }, unreadable],
    ['text named as a JPEG', { name: '封面.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('第一章') }, unreadable],
    [
      'a picture too large to decode',
      { name: '封面.png', mimeType: 'image/png', buffer: () => bandedPng(16400, 16400, blue) },
      unreadable,
    ],
  ])('refuses %s with a toast and opens no crop dialog', async (_, { buffer, ...file }, message) => {
    await pick({ ...file, buffer: typeof buffer === 'function' ? buffer() : buffer }, { crop: true, aspectRatio: 3 / 4 });
    expect(await nextOutcome()).toEqual({ rejected: message });
    await page.getByTestId('toast').getByText(message).waitFor();
    expect(await page.getByText('确定').count()).toBe(0);
  });
});

describe('picking', () => {
  it('without crop returns the picture compressed at its own size, named like a JPEG', async () => {
    await pick({ name: 'cover.png', mimeType: 'image/png', buffer: await png(40, 30) });
    const outcome = await nextOutcome();
    expect(outcome).toMatchObject({ resolved: { width: 40, height: 30 } });
    const { name, path } = (outcome as { resolved: { name: string; path: string } }).resolved;
    expect(name).toMatch(/^\d{13}\.jpg$/);
    expect(path).toMatch(/^blob:/);
  });

  it('loads the crop dialog only once a picker that crops opens', async () => {
    const cropChunks = () => harness.requested.filter((address) => /CropDialog/.test(address));
    await pick({ name: 'cover.png', mimeType: 'image/png', buffer: await png(40, 30) });
    await nextOutcome();
    expect(cropChunks()).toEqual([]);
    await pick({ name: 'cover.png', mimeType: 'image/png', buffer: await png(400, 300) }, { crop: true, aspectRatio: 3 / 4 });
    await page.getByText('确定').waitFor();
    expect(cropChunks()).toHaveLength(1);
  });

  const doublePress = () => page.getByText('确定').dblclick();
  const heldEnter = async () => {
    await page.getByText('确定').focus();
    for (let i = 0; i < 3; i++) await page.keyboard.down('Enter');
    await page.keyboard.up('Enter');
  };
  it.each([
    ['a book cover', 'a double press', { crop: true, aspectRatio: 3 / 4 }, { width: 225, height: 300 }, doublePress],
    [
      'an avatar, round and square whatever the aspect ratio says,',
      'a held Enter',
      { crop: true, cropCircleMask: true, aspectRatio: 3 / 4 },
      { width: 300, height: 300 },
      heldEnter,
    ],
  ])('crops %s to the chosen area in pixels of the picture, once under %s', async (_, __, options, size, confirm) => {
    await pick({ name: 'photo.png', mimeType: 'image/png', buffer: await png(400, 300) }, options);
    await page.locator('.reactEasyCrop_CropArea').waitFor();
    expect(await page.locator('.reactEasyCrop_CropAreaRound').count()).toBe('cropCircleMask' in options ? 1 : 0);
    await confirm();
    expect(await nextOutcome()).toMatchObject({ resolved: { ...size, type: 'image/jpeg' } });
    // The dialog closes within the press that confirms, before the picture is cut: it is gone by now.
    expect(await page.locator('.ReactModal__Overlay').count()).toBe(0);
    expect(await outcomes()).toHaveLength(1);
  });

  it.each([
    ['取消', () => page.getByText('取消').click()],
    ['Escape', () => page.keyboard.press('Escape')],
  ])('closes the crop dialog on %s without settling', async (_, close) => {
    await pick({ name: 'photo.png', mimeType: 'image/png', buffer: await png(400, 300) }, { crop: true, aspectRatio: 3 / 4 });
    await page.getByText('确定').waitFor();
    await close();
    // The dialog reports its closing as it goes: a settled pick would be recorded once it has gone.
    await page.locator('.ReactModal__Overlay').waitFor({ state: 'detached' });
    expect(await outcomes()).toEqual([]);
  });
});

describe('a very large picture', () => {
  /** Records the most pixels of any canvas the page draws on or creates. */
  const watchCanvases = () =>
    page.evaluate(() => {
      const watched = window as unknown as { largestCanvas: number };
      watched.largestCanvas = 0;
      const record = (width: number, height: number) => (watched.largestCanvas = Math.max(watched.largestCanvas, width * height));
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (this: HTMLCanvasElement, ...args: Parameters<typeof getContext>) {
        record(this.width, this.height);
        return getContext.apply(this, args);
      } as typeof getContext;
      window.OffscreenCanvas = class extends OffscreenCanvas {
        constructor(width: number, height: number) {
          super(width, height);
          record(width, height);
        }
      };
    });

  /** Whether the result is red or blue at each of `columns` (fractions of its width), halfway down. */
  const coloursAcross = (path: string, columns: number[]) =>
    page.evaluate(
      async ([path, columns]) => {
        const bitmap = await createImageBitmap(await (await fetch(path)).blob(), { resizeWidth: 100, resizeHeight: 100 });
        const context = new OffscreenCanvas(100, 100).getContext('2d')!;
        context.drawImage(bitmap, 0, 0);
        return columns.map((column) => {
          const [r, , b] = context.getImageData(Math.min(99, Math.round(column * 100)), 50, 1, 1).data;
          return r > b ? 'red' : 'blue';
        });
      },
      [path, columns] as const,
    );

  // 16384 × 16384, blue with a red band where the cover's crop area lies at zoom 1 (12288 wide, centred).
  it.each([
    ['a book cover', { crop: true, aspectRatio: 3 / 4 }, { width: 3072, height: 4096 }, ['red', 'red', 'red']],
    ['an avatar', { crop: true, cropCircleMask: true }, { width: 4096, height: 4096 }, ['blue', 'red', 'blue']],
  ])(
    'is shown scaled in the crop dialog and cut to the same area for %s, with no canvas larger than the result',
    { timeout: 180_000 },
    async (_, options, size, colours) => {
      await watchCanvases();
      const buffer = bandedPng(16384, 16384, blue, { from: 2048, to: 16384 - 2048, colour: red });
      await pick({ name: 'huge.png', mimeType: 'image/png', buffer }, options);
      const shown = page.locator('.reactEasyCrop_Image');
      await shown.waitFor({ timeout: 120_000 });
      expect(await shown.evaluate((image: HTMLImageElement) => Math.max(image.naturalWidth, image.naturalHeight))).toBe(2048);
      await page.getByText('确定').click();
      const outcome = await nextOutcome(120_000);
      expect(outcome).toMatchObject({ resolved: { ...size, type: 'image/jpeg' } });
      const { path } = (outcome as { resolved: { path: string } }).resolved;
      expect(await coloursAcross(path, [0.02, 0.5, 0.98])).toEqual(colours);
      const largestCanvas = await page.evaluate(() => (window as unknown as { largestCanvas: number }).largestCanvas);
      expect(largestCanvas).toBeLessThanOrEqual(size.width * size.height);
    },
  );
});
