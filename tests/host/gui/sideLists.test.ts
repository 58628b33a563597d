// The editor's side lists in the real host: beside the editor of a new book, the side bar shows
// the book's volume unfolded to its chapter (a new book opens so); real clicks fold the volume and
// unfold it again. A screenshot of the window is kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { clickUntil, createAndOpenBook, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The side bar's element showing exactly `text`, if any. */
const showing = (text: string) => `[...document.querySelectorAll('[data-testid="chapter-side-bar"] *')]
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;


it('shows the side bar beside the editor, folds and unfolds a volume on clicks, and is kept as a screenshot', async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Sample');
  // The book's screen may still be sliding in: a click that missed the volume is made again.
  const clickVolumeUntil = (done: string) => clickUntil(host, xid, showing('第一卷'), done);
  // The panel has finished opening once it reaches its full width.
  const width = await until<number>(host, `
    const width = document.querySelector('[data-testid="chapter-side-bar"]').getBoundingClientRect().width;
    return width >= 270 ? width : 0;`);
  expect(width).toBe(270);
  await until(host, `return !!${showing('第一章')};`);
  await clickVolumeUntil(`return !${showing('第一章')};`);
  await clickVolumeUntil(`return !!${showing('第一章')};`);
  const tabs = await host.eval<string[]>(`return [...document.querySelectorAll('[data-testid="side-list-tabs"] [role="tab"]')].map((tab) => tab.textContent);`);
  expect(tabs).toEqual(['章节', '大纲', '设定']);

  mkdirSync(screenshotDir, { recursive: true });
  await stillPage(host);
  await host.screenshot(`${screenshotDir}editor-side-lists.png`);
});
