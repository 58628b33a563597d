// IME composition in the real web view (WebKitGTK), which orders composition events unlike
// Chromium: the driver's input method composes into the editor's test page as an input method
// does, and the editor's reports, the document and the chapter session's autosave follow it.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startEditorHarnessHost, type EditorHarnessHost } from './support/editorHarnessHost.ts';
import { xdotool, type Host } from './support/host.ts';

let harness: EditorHarnessHost;
let host: Host;

beforeAll(async () => {
  harness = await startEditorHarnessHost();
  ({ host } = harness);
}, 300_000);

afterAll(() => harness?.stop());

/** A fresh page with the stored chapter "开头" open through a running chapter session, focused, its reports so far forgotten. */
beforeEach(async () => {
  await harness.reload();
  await host.eval(`await window.editorHarness.openChapter('开头'); return null;`);
  await harness.until(`return document.querySelector('[data-slate-editor]')?.textContent === '开头';`);
  const focused = await host.eval(`
    window.editorHarness.editor.focus();
    window.editorHarness.texts.length = 0;
    return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
  expect(focused).toBe(true);
});

/** Every [text, composition length] the editor reported since the chapter was opened. */
const reports = () => host.eval<[string, number][]>(`return window.editorHarness.texts;`);
const lastReport = () => host.eval<[string, number] | null>(`return window.editorHarness.texts.at(-1) ?? null;`);
/** The texts of the chapter session's saves that have finished. */
const savedTexts = () => host.eval<string[]>(`return window.editorHarness.saves.filter((save) => save.ended !== undefined).map((save) => save.text);`);
/** The document as the page shows it, paragraphs joined by line feeds. */
const shownText = () =>
  host.eval<string>(`return [...document.querySelectorAll('[data-slate-node="element"]')]
    .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
    .join('\\n');`);

describe('IME composition in the host', () => {
  it('reports each preedit with its length and the text unchanged; the commit inserts the characters once, reported with 0', async () => {
    await host.ime({ preedit: 'n' });
    await host.ime({ preedit: 'ni' });
    await expect.poll(lastReport).toEqual(['开头', 2]);
    await host.ime({ commit: '你' });
    await expect.poll(lastReport).toEqual(['开头你', 0]);
    expect(await reports()).toEqual([
      ['开头', 1],
      ['开头', 2],
      ['开头你', 0],
    ]);
    expect(await shownText()).toBe('开头你');
  });

  it('the autosave skips its ticks while a composition is open and saves the committed text at the first tick after', async () => {
    await xdotool('key', 'x');
    await expect.poll(savedTexts, { timeout: 5_000 }).toContain('开头x');
    // The next tick is about 3 s away: the composition opens with an unsaved letter before it.
    await xdotool('key', 'y');
    await host.ime({ preedit: 'hao' });
    await expect.poll(lastReport).toEqual(['开头xy', 3]);
    // Past the next tick, which shows that the open composition is NOT saved: the session gives
    // no sign of a skipped tick to wait for. Timers fire in the order they fall due, so a page timer
    // longer than the 3 s autosave, set now, fires after the autosave's next tick.
    await host.eval('await new Promise((resolve) => setTimeout(resolve, 3_100)); return null;');
    expect(await savedTexts()).toEqual(['开头x']);

    await host.ime({ commit: '好' });
    await expect.poll(savedTexts, { timeout: 5_000 }).toEqual(['开头x', '开头xy好']);
  });

  it('an empty commit ends the composition: nothing is inserted, the length returns to 0 and the autosave saves again', async () => {
    await host.ime({ preedit: 'ni' });
    await expect.poll(lastReport).toEqual(['开头', 2]);
    await host.ime({ commit: '' });
    await expect.poll(lastReport).toEqual(['开头', 0]);
    expect(await shownText()).toBe('开头');

    await xdotool('key', 'z');
    await expect.poll(savedTexts, { timeout: 5_000 }).toContain('开头z');
  });

  it('Enter during a composition is the input method’s: it commits the preedit without a paragraph break; the next Enter breaks', async () => {
    await host.ime({ preedit: 'hao' });
    await expect.poll(lastReport).toEqual(['开头', 3]);
    await xdotool('key', 'Return');
    await expect.poll(lastReport).toEqual(['开头hao', 0]);
    expect(await shownText()).toBe('开头hao');

    await xdotool('key', 'Return');
    await expect.poll(lastReport).toEqual(['开头hao\n', 0]);
  });
});
