// The editor's setting sheet and the chapter preview in the real host, reached the way a writer
// reaches them: the chapter menu's "常规设置" and "章节预览". Real clicks open each; screenshots are
// kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, xdotool } from './support/host.ts';
import { clickUntil, createAndOpenBook, pressUntil, stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The innermost element showing exactly `text` (inside `scope`, a selector), if any. */
const showing = (text: string, scope = 'body') => `[...document.querySelectorAll('${scope} *')]
  .filter((node) => node.getBoundingClientRect().width > 0)
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;

/** The preview's text element once it holds `text`. */
const previewText = (text: string) =>
  `[...document.querySelectorAll('[data-testid="preview-text"]')].find((node) => node.textContent.includes(${JSON.stringify(text)}))`;
const byTestId = (id: string) => `document.querySelector('[data-testid="${id}"]')`;
const present = (find: string) => `return !!${find};`;
const absent = (find: string) => `return !${find};`;

/** Types `text` into the focused editable element, as an input method commits it. */
const insertText = (find: string, text: string) => `${find}.focus(); document.execCommand('insertText', false, ${JSON.stringify(text)}); return null;`;

it('opens the setting sheet and the preview with real clicks, and keeps their screenshots', async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Sheets');
  mkdirSync(screenshotDir, { recursive: true });
  const chapterMenuItem = (label: string) => showing(label, '[data-testid="chapter-menu"]');
  // Each press clicks the item if the menu shows it, else the button that opens the menu: on a busy
  // machine the menu may open late, or close again under a press that was made once more meanwhile.
  const openChapterMenuItem = (label: string, done: string) =>
    pressUntil(
      host,
      async () => {
        const [x, y] = await until<[number, number]>(host, `
          const element = ${chapterMenuItem(label)} ?? ${byTestId('editor-toolbar-category')};
          if (!element) return null;
          const box = element.getBoundingClientRect();
          return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`);
        await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
      },
      done,
    );

  // The text the preview shows.
  await host.eval(insertText('document.querySelector("[data-slate-editor]")', '天色将晚，山路上只剩他一人。'));
  await until(host, `return document.querySelector('[data-slate-editor]')?.textContent.includes('天色将晚');`);

  await openChapterMenuItem('常规设置', present(byTestId('screen-EditorSetting')));
  await until(host, present(showing('悬浮字数显示')));
  await stillPage(host);
  await host.screenshot(`${screenshotDir}editor-setting-sheet.png`);
  await clickUntil(host, xid, showing('字体', '[data-testid="screen-EditorSetting"]'), present(showing('字体大小选择')));
  await stillPage(host);
  await host.screenshot(`${screenshotDir}editor-setting-font.png`);
  await clickUntil(host, xid, byTestId('editor-setting-close'), absent(byTestId('screen-EditorSetting')));

  await openChapterMenuItem('章节预览', present(byTestId('screen-ChapterPreview')));
  // The preview follows the stored text, which the autosave brings.
  await until(host, present(previewText('天色将晚，山路上只剩他一人。')));
  expect(await host.eval(`return ${byTestId('preview-volume')}.textContent;`)).toBe('第一卷');
  await stillPage(host);
  await host.screenshot(`${screenshotDir}chapter-preview.png`);
  await clickUntil(host, xid, previewText('天色将晚'), present(byTestId('preview-menu')));
  await stillPage(host);
  await host.screenshot(`${screenshotDir}chapter-preview-menu.png`);
  await clickUntil(host, xid, byTestId('preview-back'), absent(byTestId('screen-ChapterPreview')));
});
