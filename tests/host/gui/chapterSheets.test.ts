// The chapter details sheet opened from the editor's chapter menu in the real host. A screenshot
// is kept for a person to look at. (The host's window is never narrower than 820, so the notice
// for windows narrower than 300 is a browser's matter, tested in Chromium.)
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { createAndOpenBook, pressUntil, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The element showing exactly `text` and nothing else, within `within`. */
const showing = (text: string, within: string) => `[...document.querySelectorAll(${JSON.stringify(`${within} *`)})]
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;

it("shows a chapter's details from the chapter menu", async () => {
  const { host } = running;
  mkdirSync(screenshotDir, { recursive: true });
  await createAndOpenBook(host, 'Sheets');
  await until(host, `return !!document.querySelector('[data-testid="editor-toolbar-category"]');`);
  await host.eval(`document.querySelector('[data-testid="editor-toolbar-category"]').click(); return null;`);
  await until(host, `return !!${showing('详细信息', '[data-testid="chapter-menu"]')};`);
  // The menu closes before the sheet opens over the editor.
  await pressUntil(host, () => host.eval(`${showing('详细信息', '[data-testid="chapter-menu"]')}?.click(); return null;`), `return !!document.querySelector('[data-testid="screen-ChapterDetails"]') && !document.querySelector('[data-testid="chapter-menu"]');`);
  const details = await until<string>(host, `
    const text = document.querySelector('[data-testid="screen-ChapterDetails"]').innerText;
    // The labels show at once; the values once the chapter's record has been read.
    return /创建时间\\s+\\d{4}/.test(text) && text;`);
  expect(details).toMatch(/章节名称\s+第一章\s+字数统计\s+0字\s+创建时间\s+\d{4}\.\d\d\.\d\d \d\d:\d\d/);
  await stillPage(host);
  await host.screenshot(`${screenshotDir}chapter-details.png`);
});
