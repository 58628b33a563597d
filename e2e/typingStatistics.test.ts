// The typing-statistics panel of the Editor screen in Chromium: what the writer types, by keys and
// by IME composition (the DevTools protocol's composition commands), is counted, shown and
// written to the day's statistics record in the browser's storage.
import type { CDPSession, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, expect, it } from 'vitest';
import { collectPageErrors, logInLocally, openBrowser, openNewBookInEditor, serveStatic, storedData, type BrowserSession, type StaticServer } from './support/index.ts';

let server: StaticServer;
let browser: BrowserSession;
let page: Page;
let cdp: CDPSession;
let errors: string[];

beforeAll(async () => {
  server = await serveStatic();
  browser = await openBrowser();
  page = browser.page;
  errors = collectPageErrors(page);
  cdp = await page.context().newCDPSession(page);
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});
// No service or broker runs for this test, so the page's attempts to reach them are refused.
const unreachableService = /net::ERR_CONNECTION_REFUSED/;
afterEach(() => expect(errors.filter((error) => !unreachableService.test(error))).toEqual([]));

const panelLines = () =>
  page.evaluate(() => [...document.querySelectorAll('[data-testid="typing-stats-panel"] [dir="auto"]')].map((line) => line.textContent));

/** The statistics rows in the page's IndexedDB databases, however the storage nests them. */
const storedStatistics = async () => {
  const rows: Record<string, unknown>[] = [];
  const collect = (value: unknown): void => {
    if (typeof value === 'string' && value.includes('thinking_time')) {
      try {
        collect(JSON.parse(value));
      } catch {
        // not JSON: nothing of the statistics table
      }
    } else if (Array.isArray(value)) value.forEach(collect);
    else if (value && typeof value === 'object') {
      if ('thinking_time' in value && 'input_device_type' in value) rows.push(value as Record<string, unknown>);
      else Object.values(value).forEach(collect);
    }
  };
  for (const store of (await storedData(page)).split('\n')) if (store) collect(JSON.parse(store));
  return rows.map(({ count, time, thinking_time }) => ({ count, time, thinking_time }));
};

const compose = (text: string) => cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });

it('counts a word committed from pinyin and a typed character, not a paste, and writes the day record', async () => {
  await page.goto(server.url());
  await logInLocally(page);
  await openNewBookInEditor(page);
  await expect.poll(panelLines).toEqual([expect.stringMatching(/^\d+字$/), '码字：0字', '用时：0 秒', '速度：0字/小时', '思考：0 秒']);
  const [chapterCount] = (await panelLines()).map((line) => Number.parseInt(line ?? '', 10));

  await page.locator('[data-slate-editor]').click();
  for (const pinyin of ['n', 'ni', 'nihao', 'nihaoshijie']) await compose(pinyin);
  await cdp.send('Input.insertText', { text: '你好世界' });
  await page.keyboard.type('啊');
  await cdp.send('Input.insertText', { text: '这是一段一次粘贴进来的文字。' });

  await expect.poll(async () => (await panelLines()).slice(0, 2)).toEqual([`${chapterCount + 5 + 13}字`, '码字：5字']);
  // Typing seconds follow the input; once 2 seconds pass without any, the focused seconds are thinking.
  await expect.poll(async () => (await panelLines())[4], { timeout: 30_000 }).not.toBe('思考：0 秒');
  await expect.poll(async () => (await storedStatistics()).some((row) => row.count === 5 && Number(row.time) >= 1), { timeout: 30_000 }).toBe(true);
});
