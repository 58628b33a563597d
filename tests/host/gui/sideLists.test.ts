// The editor's side lists in the real host: beside the editor of a new book, the side bar shows
// the book's volume unfolded to its chapter (a new book opens so); real clicks fold the volume and
// unfold it again. A screenshot of the window is kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, sleep, xdotool } from './support/host.ts';
import { createAndOpenBook, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The side bar's element showing exactly `text`, if any. */
const showing = (text: string) => `[...document.querySelectorAll('[data-testid="chapter-side-bar"] *')]
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;

/** The centre of the side bar's element showing exactly `text`, once it is there. */
const centreOf = (text: string) => `
  const element = ${showing(text)};
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`;

it('shows the side bar beside the editor, folds and unfolds a volume on clicks, and is kept as a screenshot', async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Sample');
  // The book's screen may still be sliding in: a click that missed the volume is made again.
  const clickVolumeUntil = async (done: string) => {
    for (;;) {
      const [x, y] = await until<[number, number]>(host, centreOf('第一卷'));
      await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
      for (let check = 0; check < 10; check += 1) {
        if (await host.eval(done)) return;
        await sleep(100);
      }
    }
  };
  // The panel has finished opening once it reaches its full width.
  const width = await until<number>(host, `
    const width = document.querySelector('[data-testid="chapter-side-bar"]').getBoundingClientRect().width;
    return width >= 270 ? width : 0;`);
  expect(width).toBe(270);
  await until(host, centreOf('第一章'));
  await clickVolumeUntil(`return !${showing('第一章')};`);
  await clickVolumeUntil(`return !!${showing('第一章')};`);
  const tabs = await host.eval<string[]>(`return [...document.querySelectorAll('[data-testid="side-list-tabs"] [role="tab"]')].map((tab) => tab.textContent);`);
  expect(tabs).toEqual(['章节', '大纲', '设定']);

  mkdirSync(screenshotDir, { recursive: true });
  await sleep(500);
  await host.screenshot(`${screenshotDir}editor-side-lists.png`);
});
