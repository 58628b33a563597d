// The editor's setting sheet, the chapter preview and the setup detail in the real host, reached
// the way a writer reaches them: the chapter menu's "常规设置" and "章节预览", and the side list's
// "设定" tab. Real clicks open each; screenshots of the three are kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, sleep, xdotool, type Host } from './support/host.ts';
import { createAndOpenBook, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

/** The innermost element showing exactly `text` (inside `scope`, a selector), if any. */
const showing = (text: string, scope = 'body') => `[...document.querySelectorAll('${scope} *')]
  .filter((node) => node.getBoundingClientRect().width > 0)
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;

/** The centre of the element `find` returns, once there is one. */
const centreOf = (find: string) => `
  const element = ${find};
  if (!element) return null;
  const box = element.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`;

/** Clicks the element `find` returns with the real pointer until `done` holds (screens may still be sliding in). */
async function clickUntil(host: Host, xid: string, find: string, done: string, button = '1'): Promise<void> {
  for (let attempt = 0; ; attempt += 1) {
    const [x, y] = await until<[number, number]>(host, centreOf(find));
    await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', button);
    for (let check = 0; check < 10; check += 1) {
      if (await host.eval(done)) return;
      await sleep(100);
    }
    if (attempt === 20) throw new Error(`clicking never led to: ${done}`);
  }
}

/** The preview's text element once it holds `text`. */
const previewText = (text: string) =>
  `[...document.querySelectorAll('[data-testid="preview-text"]')].find((node) => node.textContent.includes(${JSON.stringify(text)}))`;
const byTestId = (id: string) => `document.querySelector('[data-testid="${id}"]')`;
const present = (find: string) => `return !!${find};`;
const absent = (find: string) => `return !${find};`;

/** Submits the open name dialog with its default name, by Enter in its field. */
async function submitNameDialog(host: Host, xid: string, placeholder: string): Promise<void> {
  const field = `document.querySelector('input[placeholder="${placeholder}"]')`;
  await until(host, present(field));
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`${field}.focus(); return null;`);
  await xdotool('key', 'Return');
  await until(host, absent(field));
}

/** Types `text` into the focused editable element, as an input method commits it. */
const insertText = (find: string, text: string) => `${find}.focus(); document.execCommand('insertText', false, ${JSON.stringify(text)}); return null;`;

it('opens the setting sheet, the preview and the setup detail with real clicks, and keeps their screenshots', async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Sheets');
  mkdirSync(screenshotDir, { recursive: true });
  const chapterMenuItem = (label: string) => showing(label, '[data-testid="chapter-menu"]');
  const openChapterMenuItem = async (label: string, done: string) => {
    await clickUntil(host, xid, byTestId('editor-toolbar-category'), present(byTestId('chapter-menu')));
    // The menu ignores presses for a moment after it opens.
    await sleep(400);
    await clickUntil(host, xid, chapterMenuItem(label), done);
  };

  // The text the preview shows.
  await host.eval(insertText('document.querySelector("[data-slate-editor]")', '天色将晚，山路上只剩他一人。'));
  await until(host, `return document.querySelector('[data-slate-editor]').textContent.includes('天色将晚');`);

  await openChapterMenuItem('常规设置', present(byTestId('screen-EditorSetting')));
  await until(host, present(showing('悬浮字数显示')));
  await sleep(800);
  await host.screenshot(`${screenshotDir}editor-setting-sheet.png`);
  await clickUntil(host, xid, showing('字体', '[data-testid="screen-EditorSetting"]'), present(showing('字体大小选择')));
  await sleep(800);
  await host.screenshot(`${screenshotDir}editor-setting-font.png`);
  await clickUntil(host, xid, byTestId('editor-setting-close'), absent(byTestId('screen-EditorSetting')));

  // The content is saved before the preview reads it.
  await sleep(1500);
  await openChapterMenuItem('章节预览', present(byTestId('screen-ChapterPreview')));
  await until(host, present(previewText('天色将晚，山路上只剩他一人。')));
  expect(await host.eval(`return ${byTestId('preview-volume')}.textContent;`)).toBe('第一卷');
  await sleep(800);
  await host.screenshot(`${screenshotDir}chapter-preview.png`);
  await clickUntil(host, xid, previewText('天色将晚'), present(byTestId('preview-menu')));
  await sleep(400);
  await host.screenshot(`${screenshotDir}chapter-preview-menu.png`);
  await clickUntil(host, xid, byTestId('preview-back'), absent(byTestId('screen-ChapterPreview')));

  // A setup category and a setup, then the setup's detail with one attribute.
  await clickUntil(host, xid, showing('设定', '[data-testid="side-list-tabs"]'), present(showing('新建设定分类')));
  await clickUntil(host, xid, showing('新建设定分类'), present('document.querySelector(\'input[placeholder="请输入设定分类名称"]\')'));
  await submitNameDialog(host, xid, '请输入设定分类名称');
  // The category's right-click menu holds "新建设定".
  const category = showing('新设定分类', '[data-testid="side-list-tabs"]');
  await until(host, present(category));
  await sleep(500);
  await clickUntil(host, xid, category, present(showing('新建设定')), '3');
  await sleep(400);
  await clickUntil(host, xid, showing('新建设定'), present('document.querySelector(\'input[placeholder="请输入设定名称"]\')'));
  await submitNameDialog(host, xid, '请输入设定名称');
  if (!(await host.eval(present(showing('新设定', '[data-testid="side-list-tabs"]'))))) {
    await clickUntil(host, xid, showing('新设定分类'), present(showing('新设定', '[data-testid="side-list-tabs"]')));
  }
  await clickUntil(host, xid, showing('新设定', '[data-testid="side-list-tabs"]'), present(byTestId('screen-SetupDetail')));
  await clickUntil(host, xid, showing('添加设定属性'), present('document.querySelector(\'input[placeholder="请输入属性名称"]\')'));
  await submitNameDialog(host, xid, '请输入属性名称');
  await until(host, present(showing('新属性', '[data-testid="screen-SetupDetail"]')));
  await host.eval(insertText('document.querySelector(\'[placeholder="请输入设定描述~"]\')', '江湖中行走多年的剑客，沉默寡言。'));
  await host.eval(insertText('document.querySelector(\'[placeholder="请输入设定属性描述~"]\')', '沉稳，不喜多言。'));
  await until(host, present(showing('江湖中行走多年的剑客，沉默寡言。')));
  await sleep(800);
  await host.screenshot(`${screenshotDir}setup-detail.png`);

  await clickUntil(host, xid, showing('保存'), present(showing('保存成功！')));
  await until(host, absent(byTestId('screen-SetupDetail')));
});
