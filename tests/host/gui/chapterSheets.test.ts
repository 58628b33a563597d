// The chapter details sheet opened from the editor's chapter menu, and the notice of a window too
// narrow to use, in the real host. Screenshots are kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, sleep } from './support/host.ts';
import { createAndOpenBook, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The element showing exactly `text` and nothing else, within `within`. */
const showing = (text: string, within: string) => `[...document.querySelectorAll(${JSON.stringify(`${within} *`)})]
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;

it("shows a chapter's details from the chapter menu, and only a notice in a window narrower than 300", async () => {
  const { host } = running;
  mkdirSync(screenshotDir, { recursive: true });
  await createAndOpenBook(host, 'Sheets');
  await until(host, `
    document.querySelector('[data-testid="editor-toolbar-category"]')?.click();
    const item = ${showing('详细信息', '[data-testid="chapter-menu"]')};
    item?.click();
    return !!document.querySelector('[data-testid="screen-ChapterDetails"]');`);
  const details = await until<string>(host, `
    const text = document.querySelector('[data-testid="screen-ChapterDetails"]').innerText;
    return text.includes('最新编辑') && text;`);
  expect(details).toMatch(/章节名称\s+第一章\s+字数统计\s+0字\s+创建时间\s+\d{4}\.\d\d\.\d\d \d\d:\d\d/);
  await sleep(800);
  await host.screenshot(`${screenshotDir}chapter-details.png`);

  await host.resize(290, 600);
  await until(host, `return !!${showing('暂不支持该设备尺寸', '[data-testid="unsupported-size"]')};`);
  await until(host, `return !!${showing('联系我们', '[data-testid="unsupported-size"]')};`);
  await sleep(800);
  await host.screenshot(`${screenshotDir}narrow-window.png`);
});
