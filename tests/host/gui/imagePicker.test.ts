// A very large picture picked as a book cover in the real host: chosen in the system file dialog,
// shown scaled in the crop dialog (decoded and drawn in the page's worker) and cut at the scaled
// size. The crop dialog is kept as a screenshot for a person to look at.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { bandedPng } from '../../../e2e/support/bandedPng.mjs';
import { hostForTests, waitFor, xdotool } from './support/host.ts';
import { clickUntil, createBook, pressUntil, shelfCover, showing, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

const bookInfoShown = `return !!document.querySelector('[data-testid="screen-BookInfo"] input');`;
/** The centre of the element that the expression `element` finds, or null while there is none. */
const centreOf = (element: string) => `
  const element = ${element};
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`;
const cropImage = `document.querySelector('.reactEasyCrop_Image')`;

it('shows a 16384 × 16384 cover scaled in the crop dialog and takes it at the scaled size', { timeout: 300_000 }, async () => {
  const { host, home } = running;
  const picture = join(home, 'huge-cover.png');
  writeFileSync(picture, bandedPng(16384, 16384, [51, 51, 204], { from: 2048, to: 14336, colour: [204, 51, 51] }));
  const { xid } = await createBook(host, 'Alpha');

  // The cover's right-click menu opens the book's information. A menu ignores presses for a moment
  // after it opens, and one pressed too early closes: it is opened again.
  await pressUntil(
    host,
    async () => {
      const item = await host.eval<[number, number] | null>(centreOf(showing('书籍信息')));
      const [x, y] = item ?? (await until<[number, number]>(host, centreOf(shelfCover('Alpha'))));
      await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', item ? '1' : '3');
    },
    bookInfoShown,
  );

  // Pressing the cover opens the system's file dialog, a window of its own; its location field
  // takes the picture's path.
  const shownWindows = async () => (await xdotool('search', '--onlyvisible', '--name', '.').catch(() => '')).split('\n');
  const windows = await shownWindows();
  const fileDialog = async () => (await shownWindows()).find((window) => window && !windows.includes(window));
  await stillPage(host);
  let dialog: string | undefined;
  for (let press = 0; !dialog && press < 10; press++) {
    const [x, y] = await until<[number, number]>(host, centreOf(`document.querySelector('[data-testid="book-info-cover"]')`));
    await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
    dialog = await waitFor(fileDialog, 'the file dialog', 5_000).catch(() => undefined);
  }
  if (!dialog) throw new Error('pressing the cover never opened the file dialog');
  await xdotool('windowfocus', '--sync', dialog);
  await xdotool('key', 'ctrl+l');
  await xdotool('type', '--delay', '20', picture);
  // The field completes the path as it is typed: a Return that comes while it does is taken by it.
  let closed = false;
  for (let press = 0; !closed && press < 10; press++) {
    await xdotool('key', 'Return');
    closed = await waitFor(async () => !(await fileDialog()), 'the file dialog closing', 3_000).catch(() => false);
  }
  if (!closed) throw new Error('the file dialog never took the path');
  await until(host, `const image = ${cropImage}; return !!image?.complete && image.naturalWidth > 0;`, 240_000);
  expect(await host.eval(`const image = ${cropImage}; return [image.naturalWidth, image.naturalHeight];`)).toEqual([2048, 2048]);
  await stillPage(host);
  mkdirSync(screenshotDir, { recursive: true });
  await host.screenshot(`${screenshotDir}crop-dialog-large-picture.png`);

  // "确定" puts the cut, at most 4096 pixels a side, on the cover at once.
  const coverImage = `[...document.querySelectorAll('[data-testid="book-info-cover"] img')]
    .find((image) => image.src.startsWith('blob:'))`;
  await clickUntil(host, xid, showing('确定'), `return !${cropImage};`);
  const size = await until<number[]>(host, `
    const image = ${coverImage};
    return image?.complete && image.naturalWidth ? [image.naturalWidth, image.naturalHeight] : null;`, 120_000);
  expect(size).toEqual([3072, 4096]);

  // The writer leaves the book's information without saving.
  const back = `document.querySelector('[data-testid="stack-back"]')`;
  await clickUntil(host, xid, back, `return !document.querySelector('[data-testid="screen-BookInfo"]');`);
  await until(host, `return !!${shelfCover('Alpha')};`);
});
