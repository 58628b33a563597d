// The chapter text editor in Chromium, driven by real key presses and, for IME input, by the
// DevTools protocol's composition commands.
import type { CDPSession, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { HarnessProps } from './fixtures/editor-harness/harness.tsx';
import { editorHarness } from './fixtures/editor-harness/vite.config.ts';
import { serveHarness } from './support/harness.ts';
import { collectPageErrors, framesDrawn, openBrowser, type BrowserSession, type StaticServer } from './support/index.ts';

let server: StaticServer;
let url: string;
let browser: BrowserSession;
let page: Page;
let errors: string[];

beforeAll(async () => {
  ({ server, url } = await serveHarness(editorHarness));
  browser = await openBrowser();
}, 120_000);
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

/** Opens a fresh editor with the given properties. */
async function open(props: HarnessProps = {}) {
  page = browser.page;
  errors = collectPageErrors(page);
  await page.goto(url);
  await page.waitForFunction(() => 'editorHarness' in window);
  await page.evaluate((props) => window.editorHarness.setProps(props), props);
}
afterEach(() => {
  expect(errors).toEqual([]);
  page.removeAllListeners();
});

const editable = () => page.locator('[data-slate-editor]');

/**
 * Waits until the editor has reported and drawn the last step: it reports a batch of edits after
 * the script turn that made it, and draws it in the render after that.
 */
const settle = () => framesDrawn(page);

const texts = () => page.evaluate(() => window.editorHarness.texts);
const lastText = async () => (await texts()).at(-1)?.[0];
const undoStatus = async () => (await page.evaluate(() => window.editorHarness.undoStatus)).at(-1);
const forgetReports = () =>
  page.evaluate(() => {
    window.editorHarness.texts.length = 0;
    window.editorHarness.undoStatus.length = 0;
  });

const setText = async (text?: string) => {
  await page.evaluate((text) => window.editorHarness.editor.setText(text), text);
  await settle();
};

/** A real copy, whose clipboard data the test chooses, and a real paste. */
async function copyAndPaste(data: Record<string, string>) {
  await page.evaluate((data) => {
    const copy = (event: ClipboardEvent) => {
      for (const [type, value] of Object.entries(data)) event.clipboardData!.setData(type, value);
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    window.addEventListener('copy', copy, { capture: true, once: true });
  }, data);
  await page.keyboard.press('Control+c');
  await page.keyboard.press('Control+v');
}

/** The text of each paragraph element as the page shows it (zero-width fillers removed). */
const shownParagraphs = () =>
  page.evaluate(() =>
    [...document.querySelectorAll('[data-slate-node="element"]')].map((element) =>
      [...element.querySelectorAll('[data-slate-string], [data-slate-zero-width]')]
        .map((leaf) => (leaf.hasAttribute('data-slate-zero-width') ? '' : leaf.textContent))
        .join(''),
    ),
  );

describe('loading a text', () => {
  beforeEach(() => open());

  it.each([
    ['\n\nabc', 'abc', ['', '', 'abc']],
    ['a\nb', 'a\nb', ['a', 'b']],
    ['a\n', 'a\n', ['a', '']],
    ['', '', ['']],
    ['\n', '', ['', '']],
    ['x\n\n\ny', 'x\n\n\ny', ['x', '', '', 'y']],
    [undefined, '', ['']],
  ])('setText(%j) reports %j once, as one undoable edit', async (text, reported, paragraphs) => {
    await setText(text);
    expect(await texts()).toEqual([[reported, 0]]);
    expect(await page.evaluate(() => window.editorHarness.undoStatus)).toEqual([[true, false]]);
    expect(await shownParagraphs()).toEqual(paragraphs);
  });

  it('followed by clearUndoHistory in the same turn reports once with nothing to undo, and Ctrl+Z keeps the text', async () => {
    await page.evaluate(() => {
      window.editorHarness.editor.setText('第一章\n正文');
      window.editorHarness.editor.clearUndoHistory();
    });
    await settle();
    expect(await texts()).toEqual([['第一章\n正文', 0]]);
    expect(await page.evaluate(() => window.editorHarness.undoStatus)).toEqual([[false, false]]);

    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.keyboard.press('Control+z');
    await settle();
    expect(await shownParagraphs()).toEqual(['第一章', '正文']);

    await page.keyboard.type('啊');
    await settle();
    expect(await lastText()).toBe('第一章\n正文啊');
    expect(await undoStatus()).toEqual([true, false]);
    await page.keyboard.press('Control+z');
    await settle();
    expect(await lastText()).toBe('第一章\n正文');
    expect(await undoStatus()).toEqual([false, true]);
    await page.keyboard.press('Control+y');
    await settle();
    expect(await lastText()).toBe('第一章\n正文啊');
  });

  it('a replacement can be undone back to the previous text', async () => {
    await setText('旧的');
    await setText('新的\n一行');
    await page.evaluate(() => window.editorHarness.editor.undo());
    await settle();
    expect(await lastText()).toBe('旧的');
    await page.evaluate(() => window.editorHarness.editor.redo());
    await settle();
    expect(await lastText()).toBe('新的\n一行');
  });

  it('puts the caret at the end and jumps there with the scrollbar thumb hidden for a second', async () => {
    const state = () =>
      page.evaluate(() => {
        const container = document.getElementById('ms-text-editor-container')!;
        const thumb = container.querySelector<HTMLElement>('.ms-thumb');
        return {
          atBottom: Math.abs(container.scrollTop - (container.scrollHeight - container.clientHeight)) < 2,
          thumb: thumb && [thumb.style.transition, thumb.style.backgroundColor],
        };
      });
    // The first long text gives the page's overlay scrollbar its thumb; the next one jumps with it hidden.
    await setText(Array.from({ length: 300 }, (_, i) => `前文${i}`).join('\n'));
    await expect.poll(state).toEqual({ atBottom: true, thumb: ['', ''] });
    await page.evaluate(() => document.getElementById('ms-text-editor-container')!.scrollTo({ top: 0 }));
    const long = Array.from({ length: 300 }, (_, i) => `第${i}行`).join('\n');
    await setText(long);
    expect(await state()).toEqual({ atBottom: true, thumb: ['none', 'transparent'] });
    await expect.poll(state).toEqual({ atBottom: true, thumb: ['', ''] });

    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.keyboard.type('尾');
    await settle();
    expect(await lastText()).toBe(`${long}尾`);

    await page.evaluate(() => window.editorHarness.editor.scrollToTop());
    await page.waitForFunction(() => document.getElementById('ms-text-editor-container')!.scrollTop === 0);
    await page.evaluate(() => window.editorHarness.editor.scrollToBottom(false));
    expect((await state()).atBottom).toBe(true);
  });

  it('a 200,000-character chapter loads whole and takes typing at its end', async () => {
    const chapter = Array.from({ length: 2000 }, (_, i) => `　　第${i}段`.padEnd(99, '字')).join('\n') + '\n';
    expect(chapter.length).toBe(200_000);
    await setText(chapter);
    expect(await texts()).toEqual([[chapter, 0]]);
    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.keyboard.type('新的一段');
    await settle();
    expect(await lastText()).toBe(`${chapter}新的一段`);
    // Blocks of paragraphs out of view are not laid out; the one being written in is, and the caret shows.
    const caretInView = await page.evaluate(() => {
      const caret = getSelection()!.getRangeAt(0).getBoundingClientRect();
      const view = document.getElementById('ms-text-editor-container')!.getBoundingClientRect();
      return caret.height > 0 && caret.top >= view.top && caret.bottom <= view.bottom;
    });
    expect(caretInView).toBe(true);
  });
});

describe('typing after a long text arrives in the focused editor', () => {
  // 151 lines, the last one not empty: the caret ends in a block of paragraphs far below the first, which
  // was not laid out when the text arrived.
  const long = Array.from({ length: 151 }, (_, i) => `第${i + 1}行`).join('\n');
  const paste = (text: string) => copyAndPaste({ 'text/plain': text });

  it.each([
    ['setText', setText],
    ['a paste', paste],
  ])('after %s lands at its end, in order', async (_, arrive) => {
    await open();
    await page.evaluate(() => window.editorHarness.editor.focus());
    await arrive(long);
    await expect.poll(lastText).toBe(long);
    await page.keyboard.type('QRS');
    await expect.poll(lastText).toBe(`${long}QRS`);
  });
});

describe('Enter', () => {
  it.each([
    [{ insertBreakCount: 1, insertSpaceCount: 8 }, `ab\n\n${' '.repeat(8)}cd`, ['ab', '', `${' '.repeat(8)}cd`]],
    [{}, 'ab\ncd', ['ab', 'cd']],
    [{ insertBreakCount: 2 }, 'ab\n\n\ncd', ['ab', '', '', 'cd']],
  ])('with %j between the second and third letter of "abcd" reports %j', async (props, reported, paragraphs) => {
    await open(props);
    await setText('abcd');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Enter');
    await settle();
    expect(await lastText()).toBe(reported);
    expect(await shownParagraphs()).toEqual(paragraphs);
    // The caret sits after the inserted spaces.
    await page.keyboard.type('x');
    await settle();
    expect(await lastText()).toBe(reported.replace(/cd$/, 'xcd'));
  });

  it('with a selection replaces it by the breaks', async () => {
    await open({ insertSpaceCount: 2 });
    await setText('abcd');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Shift+ArrowLeft');
    await page.keyboard.press('Shift+ArrowLeft');
    await page.keyboard.press('Shift+Enter');
    await settle();
    expect(await lastText()).toBe('a\n  d');
  });

  it('an Enter that commits a composition makes no paragraph break', async () => {
    await open({ insertSpaceCount: 2 });
    await setText('开头');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.evaluate(() =>
      document
        .querySelector('[data-slate-editor]')!
        .dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', isComposing: true, bubbles: true, cancelable: true })),
    );
    await settle();
    expect(await lastText()).toBe('开头');
  });
});

describe('focus', () => {
  it('of a document holding only empty paragraphs inserts the indent, and the caret follows it', async () => {
    await open({ insertSpaceCount: 8 });
    await setText('\n\n');
    await editable().click();
    await settle();
    expect(await page.evaluate(() => window.editorHarness.focusEvents)).toEqual(['focus']);
    expect(await lastText()).toMatch(/^ {8}$/);
    await page.keyboard.type('开头');
    await settle();
    expect(await lastText()).toMatch(/^ {8}开头$/);
  });

  it('of a non-empty document inserts nothing; blur is reported', async () => {
    await open({ insertSpaceCount: 8 });
    await setText('有字');
    await forgetReports();
    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.evaluate(() => window.editorHarness.editor.blur());
    await settle();
    expect(await texts()).toEqual([]);
    expect(await page.evaluate(() => window.editorHarness.focusEvents)).toEqual(['focus', 'blur']);
  });

  it('without an indent setting inserts nothing; the placeholder shows until text arrives', async () => {
    await open({ placeholder: '请输入内容～' });
    await expect.poll(() => page.locator('[data-slate-placeholder]').textContent()).toBe('请输入内容～');
    await editable().click();
    await settle();
    expect(await texts()).toEqual([]);
    await page.keyboard.type('字');
    await expect.poll(() => page.locator('[data-slate-placeholder]').count()).toBe(0);
  });
});

describe('insertText', () => {
  beforeEach(async () => {
    await open();
    await setText('ab');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await forgetReports();
  });

  it.each([
    ['（）', true, 'ab（x）'],
    ['“”', true, 'ab“x”'],
    ['。', false, 'ab。x'],
    ['', true, 'abx'],
  ])('%j with move-caret-back %j then typing gives %j', async (symbol, back, expected) => {
    await page.evaluate(([symbol, back]) => window.editorHarness.editor.insertText(symbol, back), [symbol, back] as const);
    await settle();
    expect((await texts()).length).toBe(symbol === '' ? 0 : 1);
    await page.keyboard.type('x');
    await settle();
    expect(await lastText()).toBe(expected);
  });

  it('replaces a selection, and a text with line breaks becomes paragraphs', async () => {
    await page.keyboard.press('Shift+ArrowLeft');
    await page.evaluate(() => window.editorHarness.editor.insertText('甲\r\n乙\r丙\n', false));
    await settle();
    expect(await lastText()).toBe('a甲\n乙\n丙\n');
    expect(await shownParagraphs()).toEqual(['a甲', '乙', '丙', '']);
  });
});

describe('read-only', () => {
  it('refuses typing, pasting, insertText and undo while setText still loads a text; once editable, typing goes on from it', async () => {
    await open();
    await setText('旧');
    await page.evaluate((props) => window.editorHarness.setProps(props), { readOnly: true });
    await settle();
    await forgetReports();
    expect(await editable().getAttribute('contenteditable')).toBe('false');

    await editable().click();
    await page.keyboard.type('typed');
    await copyAndPaste({ 'text/plain': '粘贴' });
    await page.evaluate(() => {
      window.editorHarness.editor.insertText('。', false);
      window.editorHarness.editor.undo();
    });
    await settle();
    expect(await texts()).toEqual([]);
    await setText('已读入');
    await page.evaluate(() => window.editorHarness.editor.undo());
    await settle();
    expect(await shownParagraphs()).toEqual(['已读入']);

    await page.evaluate((props) => window.editorHarness.setProps(props), { readOnly: false });
    await editable().click();
    await page.keyboard.press('End');
    await page.keyboard.type('x');
    await settle();
    expect(await lastText()).toBe('已读入x');
  });
});

describe('pasting', () => {
  // A fragment that a page with another editor built on the same library put on the clipboard,
  // with its own blocks and inlines.
  const foreignFragment = btoa(
    encodeURIComponent(
      JSON.stringify([
        { type: 'heading', children: [{ text: '标题', bold: true }] },
        { type: 'list', children: [{ type: 'item', children: [{ text: '一项' }, { type: 'link', children: [{ text: '链接' }] }] }] },
      ]),
    ),
  );

  it.each([
    ['CRLF line ends', { 'text/plain': '第一行\r\n第二行\r\n' }, 'abcd第一行\n第二行\n', ['abcd第一行', '第二行', '']],
    ['CR and LF line ends', { 'text/plain': '一\r二\n\n三' }, 'abcd一\n二\n\n三', ['abcd一', '二', '', '三']],
    [
      "another editor's fragment",
      { 'text/html': `<div data-slate-fragment="${foreignFragment}">标题</div><ul><li>一项链接</li></ul>`, 'text/plain': '标题\n一项链接' },
      'abcd标题\n一项链接',
      ['abcd标题', '一项链接'],
    ],
  ])('%s: every pasted line becomes a paragraph of its own', async (_, pasted, reported, paragraphs) => {
    await open();
    await setText('abcd');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await copyAndPaste(pasted);
    await settle();
    expect(await lastText()).toBe(reported);
    expect(await shownParagraphs()).toEqual(paragraphs);
  });
});

describe('a paste of 50,000 lines', () => {
  const lines = Array.from({ length: 50_000 }, (_, index) => `第${index + 1}行，天地玄黄，宇宙洪荒。`);
  const pasted = lines.join('\n');
  /** Generous: the paste takes seconds on a busy machine, and drawing every paragraph longer. */
  const bound = { timeout: 120_000, interval: 200 };

  /** What a copy of the whole text puts on the clipboard as plain text. */
  const copyAll = async () => {
    await page.evaluate(() => {
      window.addEventListener('copy', (event) => ((window as unknown as { copied: string }).copied = event.clipboardData!.getData('text/plain')), { once: true });
    });
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+c');
    return page.evaluate(() => (window as unknown as { copied: string }).copied);
  };

  it('arrives whole, takes the letter typed after it at its end, copies whole, and one undo takes it back', async () => {
    await open();
    await setText('abcd');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await copyAndPaste({ 'text/plain': lines.join('\r\n') });
    await expect.poll(lastText, bound).toBe(`abcd${pasted}`);
    await page.keyboard.type('Q');
    await expect.poll(lastText, bound).toBe(`abcd${pasted}Q`);
    await expect.poll(async () => (await shownParagraphs()).at(-1), bound).toBe(`${lines.at(-1)}Q`);

    expect((await copyAll()).split('\n')).toEqual(`abcd${pasted}Q`.split('\n'));
    await expect.poll(async () => (await shownParagraphs()).join('\n'), bound).toBe(`abcd${pasted}Q`);

    await page.keyboard.press('Control+z');
    await expect.poll(lastText, bound).toBe(`abcd${pasted}`);
    await page.keyboard.press('Control+z');
    await expect.poll(lastText, bound).toBe('abcd');
    await expect.poll(shownParagraphs, bound).toEqual(['abcd']);
    expect(await undoStatus()).toEqual([true, true]);
  }, 600_000);
});

describe('Ctrl+S', () => {
  it('calls onKeyCommand("s") once and cancels the browser default', async () => {
    await open();
    const dialogs: string[] = [];
    page.on('dialog', (dialog) => dialogs.push(dialog.type()));
    await page.evaluate(() => {
      window.addEventListener('keydown', (event) => {
        if (event.key === 's') (window as unknown as { saveDefaultPrevented: boolean }).saveDefaultPrevented = event.defaultPrevented;
      });
    });
    await setText('正文');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await forgetReports();
    await page.keyboard.press('Control+s');
    await settle();
    expect(await page.evaluate(() => window.editorHarness.keyCommands)).toEqual(['s']);
    expect(await page.evaluate(() => (window as unknown as { saveDefaultPrevented: boolean }).saveDefaultPrevented)).toBe(true);
    expect(await texts()).toEqual([]);
    expect(dialogs).toEqual([]);
    // Other modifiers make it another shortcut.
    await page.keyboard.press('Control+Shift+s');
    await settle();
    expect(await page.evaluate(() => window.editorHarness.keyCommands)).toEqual(['s']);
  });
});

describe('IME composition', () => {
  let cdp: CDPSession;
  beforeEach(async () => {
    await open();
    cdp = await page.context().newCDPSession(page);
    await setText('开头');
    await page.evaluate(() => window.editorHarness.editor.focus());
    await forgetReports();
  });
  afterEach(() => cdp.detach());

  const compose = (text: string) =>
    cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });

  it('reports the unchanged text with each composition length, then the committed text with 0', async () => {
    await compose('z');
    await compose('zh');
    await compose('zhong');
    await cdp.send('Input.insertText', { text: '中' });
    await settle();
    expect(await texts()).toEqual([
      ['开头', 1],
      ['开头', 2],
      ['开头', 5],
      // the browser's last update carries the committed text
      ['开头', 1],
      ['开头中', 0],
    ]);
    await page.keyboard.type('文');
    await settle();
    expect(await lastText()).toBe('开头中文');
  });

  it('a composition cancelled without text reports length 0', async () => {
    await compose('zh');
    await compose('');
    await settle();
    expect(await texts()).toEqual([
      ['开头', 2],
      ['开头', 0],
    ]);
    expect(await page.evaluate(() => window.editorHarness.undoStatus.length)).toBe(2);
    expect(await shownParagraphs()).toEqual(['开头']);
  });

  it('a composition that ends without a last update still reports length 0, once', async () => {
    // Some input methods end a cancelled composition without first emptying it.
    await page.evaluate(() => {
      const target = document.querySelector('[data-slate-editor]')!;
      for (const [type, data] of [['compositionstart', ''], ['compositionupdate', 'zh'], ['compositionend', '']]) {
        target.dispatchEvent(new CompositionEvent(type, { data, bubbles: true }));
      }
    });
    await settle();
    expect(await texts()).toEqual([
      ['开头', 2],
      ['开头', 0],
    ]);
  });

  it('holds setText back until the composition ends, then applies the latest text, and a clear of the history after it', async () => {
    await compose('zhang');
    await page.evaluate(() => {
      window.editorHarness.editor.setText('第二章 旧');
      window.editorHarness.editor.setText('第二章\n正文');
      window.editorHarness.editor.clearUndoHistory();
    });
    await settle();
    expect(await texts()).toEqual([['开头', 5]]);
    expect(await page.evaluate(() => document.querySelector('[data-slate-editor]')!.textContent)).toContain('zhang');

    await cdp.send('Input.insertText', { text: '章' });
    await settle();
    expect(await texts()).toEqual([
      ['开头', 5],
      ['开头', 1],
      ['第二章\n正文', 0],
    ]);
    expect(await undoStatus()).toEqual([false, false]);
    expect(await shownParagraphs()).toEqual(['第二章', '正文']);
    await page.keyboard.press('Control+z');
    await settle();
    expect(await shownParagraphs()).toEqual(['第二章', '正文']);
  });

});

describe('the editable area', () => {
  it('draws one ruled line under every line of text, empty lines and the title aside', async () => {
    await open({ title: '第一章 雨夜' });
    await setText('一\n\n三');
    const layout = await page.evaluate(() => {
      const editable = document.querySelector<HTMLElement>('[data-slate-editor]')!;
      const top = editable.getBoundingClientRect().top;
      return {
        scrollView: document.getElementById('text-editor-container') !== null,
        title: document.querySelector('#text-editor-container span')!.textContent,
        lines: [...editable.querySelectorAll('[data-slate-node="element"]')].map((element) => {
          const box = element.getBoundingClientRect();
          return [box.top - top, box.height];
        }),
        ruling: getComputedStyle(editable.parentElement!).backgroundImage,
      };
    });
    // The harness's body text is 16 px with line height 2.
    expect(layout.scrollView).toBe(true);
    expect(layout.title).toBe('第一章 雨夜');
    expect(layout.lines).toEqual([
      [0, 32],
      [32, 32],
      [64, 32],
    ]);
    expect(layout.ruling).toMatch(/repeating-linear-gradient\(rgba\(0, 0, 0, 0\) 0px, rgba\(0, 0, 0, 0\) 31px, rgb\(221, 221, 221\) 32px\)/);
  });

  it('stays selectable under the page-wide user-select: none', async () => {
    await open();
    await setText('可以选中');
    const styles = await page.evaluate(() => [
      getComputedStyle(document.body).userSelect,
      getComputedStyle(document.querySelector('[data-slate-editor]')!).userSelect,
    ]);
    expect(styles).toEqual(['none', 'text']);
    await page.evaluate(() => window.editorHarness.editor.focus());
    await page.keyboard.press('Control+a');
    await page.keyboard.type('换');
    await settle();
    expect(await lastText()).toBe('换');
  });
});
