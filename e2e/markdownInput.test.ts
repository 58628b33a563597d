// The content field in Chromium: the live-markdown editor marks up what is typed in place, while
// the value it reports, and the screen stores, stays the plain text that was typed.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { normalPalette } from '../web/design/theme/palettes.ts';
import type { HarnessState } from './fixtures/markdown-harness/harness.tsx';
import { markdownHarness } from './fixtures/markdown-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { framesDrawn } from './support/waits.ts';

const harness = harnessPageForTests(markdownHarness, 'harness');
let page: Page;
beforeEach(() => {
  page = harness.page;
});
afterEach(() => {
  // Everything the field needs is in the bundle: the page asks for its own files and nothing else
  // (the browser's own favicon request aside).
  const paths = harness.requested.filter((address) => !address.startsWith('data:')).map((address) => new URL(address).pathname);
  expect(paths.filter((path) => !/^\/(index\.html|favicon\.ico|assets\/[\w.-]+)$/.test(path))).toEqual([]);
});

const field = () => page.locator('[role="textbox"]');
const texts = () => page.evaluate(() => window.harness.texts);
const presses = () => page.evaluate(() => window.harness.presses);
const setState = (state: Partial<HarnessState>) => page.evaluate((state) => window.harness.setState(state), state);

/** Types each piece in turn; "\n" is a press of Enter, as a writer makes a new paragraph. */
async function typeInto(pieces: string[]) {
  await field().click();
  for (const piece of pieces) {
    if (piece === '\n') await page.keyboard.press('Enter');
    else await page.keyboard.type(piece);
  }
}

const rgb = (hex: string) => {
  const n = parseInt(hex.slice(1, 7), 16);
  return `rgb(${n >> 16}, ${(n >> 8) & 255}, ${n & 255})`;
};

describe('the markdown content field', () => {
  it.each([
    { pieces: ['# 标题'], text: '# 标题', markType: 'h1' },
    { pieces: ['这是**粗**体'], text: '这是**粗**体', markType: 'bold' },
    { pieces: ['第一章', '\n', '他说：', '\n', '\n', '_斜_与~删~'], text: '第一章\n他说：\n\n_斜_与~删~', markType: 'italic' },
  ])('reports exactly the typed text for $pieces and marks it up in place', async ({ pieces, text, markType }) => {
    await typeInto(pieces);
    await expect.poll(texts).toContain(text);
    const reported = await texts();
    expect(reported.at(-1)).toBe(text);
    // Stored values are plain text: no call ever carried the markup the editor draws.
    expect(reported.filter((value) => /<\/?[a-z]/i.test(value))).toEqual([]);
    // The library, not a plain text box, is editing: the mark is drawn as its own element.
    expect(await field().locator(`[data-type="${markType}"]`).count()).toBeGreaterThan(0);
  });

  it('takes Chinese from an input method: the committed characters replace the pinyin being composed', async () => {
    await typeInto(['开头']);
    const cdp = await page.context().newCDPSession(page);
    try {
      for (const text of ['b', 'biao', 'biaoti']) {
        await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      }
      await cdp.send('Input.insertText', { text: '标题' });
    } finally {
      await cdp.detach();
    }
    // Like any text input, the field reports the text while it is being composed too; what is
    // left once the characters are committed is the plain text alone.
    await expect.poll(async () => (await texts()).at(-1)).toBe('开头标题');
    await page.keyboard.type('*了*');
    await expect.poll(async () => (await texts()).at(-1)).toBe('开头标题*了*');
  });

  it('shows a value given by the screen with its line breaks, and keeps them through an edit', async () => {
    await setState({ value: '甲\n\n**乙**' });
    // One line element per line of the value, the empty one included.
    const lines = () => field().evaluate((element) => Array.from(element.querySelectorAll('[data-type="line"]'), (line) => line.textContent));
    await expect.poll(lines).toEqual(['甲', '', '**乙**']);
    await field().click();
    await page.keyboard.press('ControlOrMeta+End');
    await page.keyboard.type('丙');
    await expect.poll(async () => (await texts()).at(-1)).toBe('甲\n\n**乙**丙');
  });

  it('shows the placeholder from its attribute only while empty', async () => {
    const before = () => field().evaluate((element) => getComputedStyle(element, '::before').content);
    expect(await before()).toBe('"写点什么"');
    expect(await field().evaluate((element) => getComputedStyle(element).color)).toBe(rgb(normalPalette.text.gray));
    await typeInto(['字']);
    await expect.poll(before).toBe('none');
    expect(await field().evaluate((element) => getComputedStyle(element).color)).toBe(rgb(normalPalette.text.primary));
  });

  it.each([
    { editable: true, pressesAfterClick: 0 },
    { editable: false, pressesAfterClick: 1 },
  ])('with editable $editable a press calls onPress $pressesAfterClick time(s)', async ({ editable, pressesAfterClick }) => {
    await setState({ editable });
    await expect.poll(() => field().getAttribute('contenteditable')).toBe(String(editable));
    await field().click();
    await page.keyboard.type('字');
    expect(await presses()).toBe(pressesAfterClick);
    // The field reports a change as it handles the key press: two frames on, it has.
    await framesDrawn(page);
    expect(await texts()).toEqual(editable ? ['字'] : []);
  });

  it('is drawn as the kit field: padded rounded box, tall borderless input, brand caret and selection', async () => {
    await setState({ value: '一段很长的正文。\n'.repeat(40) });
    const input = await field().evaluate((element) => {
      const style = getComputedStyle(element);
      const selection = getComputedStyle(element, '::selection');
      return {
        minHeight: style.minHeight,
        borderTop: style.borderTopWidth,
        overflowY: style.overflowY,
        caret: style.caretColor,
        selection: selection.backgroundColor,
        whiteSpace: style.whiteSpace,
        fontSize: style.fontSize,
        fontWeight: style.fontWeight,
        // Grows with its text: the page scrolls, not the field.
        scrolls: element.scrollHeight > element.clientHeight,
        height: element.getBoundingClientRect().height,
      };
    });
    expect(input).toMatchObject({
      minHeight: '300px',
      borderTop: '0px',
      overflowY: 'visible',
      caret: rgb(normalPalette.semantic.brand),
      selection: rgb(normalPalette.semantic.brand),
      whiteSpace: 'pre-wrap',
      fontSize: '15px',
      fontWeight: '500',
      scrolls: false,
    });
    expect(input.height).toBeGreaterThan(300);
    const box = await field().evaluate((element) => {
      const style = getComputedStyle(element.parentElement!);
      return { padding: style.padding, radius: style.borderTopLeftRadius, overflow: style.overflow, fill: style.backgroundColor };
    });
    expect(box).toEqual({ padding: '16px', radius: '10px', overflow: 'hidden', fill: rgb(normalPalette.background.secondary) });
  });
});
