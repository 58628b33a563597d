// Where typing lands in the real web view once the editor's document holds more than one block of
// paragraphs: a paste and the opening of a long chapter, with the editor focused, leave the caret
// at the end of the new text, inside a block that was not laid out yet. Real key presses and an
// input method's commit must land there, not at the start of that block.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startEditorHarnessHost, type EditorHarnessHost } from './support/editorHarnessHost.ts';
import { copyAsAnotherProgram, xdotool } from './support/host.ts';

let harness: EditorHarnessHost;

beforeAll(async () => {
  harness = await startEditorHarnessHost();
}, 300_000);

afterAll(() => harness?.stop());

/** 151 lines, the last one not empty: the caret ends in a block of paragraphs far below the first. */
const long = Array.from({ length: 151 }, (_, index) => `第${index + 1}行`).join('\n');

const lastReport = () => harness.host.eval<string | null>(`return window.editorHarness.texts.at(-1)?.[0] ?? null;`);

/** How the long text arrives in the focused, empty editor. */
const arrivals: [string, () => Promise<void>][] = [
  [
    'opening a chapter of 151 lines',
    () => harness.host.eval(`await window.editorHarness.openChapter(${JSON.stringify(long)}); return null;`).then(() => {}),
  ],
  [
    'pasting 151 lines',
    async () => {
      // A real copy (whose data the test chooses) and a real paste.
      await copyAsAnotherProgram(harness.host, long);
      await xdotool('key', 'ctrl+v');
    },
  ],
];

describe.each(arrivals)('after %s with the editor focused', (_, arrive) => {
  beforeEach(async () => {
    await harness.reload();
    await harness.host.eval(`window.editorHarness.editor.focus(); return null;`);
    await harness.until(`return document.activeElement?.hasAttribute('data-slate-editor');`);
    await arrive();
    await expect.poll(lastReport).toBe(long);
  });

  it('typed letters go to the end, in order', async () => {
    await xdotool('type', '--delay', '30', 'QRS');
    await expect.poll(lastReport).toBe(`${long}QRS`);
  });

  it('the first character an input method commits goes to the end', async () => {
    await harness.host.ime({ preedit: 'zhong' });
    await harness.host.ime({ commit: '中' });
    await expect.poll(lastReport).toBe(`${long}中`);
  });
});
