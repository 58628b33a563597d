// The editor's side lists in the real host: beside the editor of a new book, the side bar shows
// the book's volume; pressed with a real click, the volume unfolds to its chapter, marked as the
// open one. A screenshot of the window is kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, sleep, xdotool, type Host } from './support/host.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

async function until<T>(host: Host, body: string): Promise<T> {
  for (;;) {
    const result = await host.eval<T>(body);
    if (result) return result;
    await sleep(100);
  }
}

/** The centre of the side bar's element showing exactly `text`, once it is there. */
const centreOf = (text: string) => `
  const element = [...document.querySelectorAll('[data-testid="chapter-side-bar"] *')]
    .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)});
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`;

it('shows the side bar beside the editor, unfolds a volume on a click, and is kept as a screenshot', async () => {
  const { host } = running;
  const fixtureButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建示例书籍')`;
  await until(host, `return !!${fixtureButton};`);
  await host.eval(`${fixtureButton}.click(); return null;`);
  await until(host, `return !!document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"])');`);

  const xid = String((await host.geometry()).xid);
  await xdotool('windowfocus', '--sync', xid);
  const [x, y] = await until<[number, number]>(host, centreOf('第一卷'));
  await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
  await until(host, centreOf('第一章'));
  // The panel has finished opening once it reaches its full width.
  const width = await until<number>(host, `
    const width = document.querySelector('[data-testid="chapter-side-bar"]').getBoundingClientRect().width;
    return width >= 270 ? width : 0;`);
  expect(width).toBe(270);
  const tabs = await host.eval<string[]>(`return [...document.querySelectorAll('[data-testid="side-list-tabs"] [role="tab"]')].map((tab) => tab.textContent);`);
  expect(tabs).toEqual(['章节', '大纲', '设定']);

  mkdirSync(screenshotDir, { recursive: true });
  await sleep(500);
  await host.screenshot(`${screenshotDir}editor-side-lists.png`);
});
