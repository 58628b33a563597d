import { Editor, Transforms } from 'slate';
import { describe, expect, it } from 'vitest';
import { isPair, punctuationSymbols } from './punctuation';
import { createTextEditor, insertAtSelection, replaceText } from './textEditing';
import { plainTextOf } from './textDocument';

/** An editor holding "甲乙丙丁" with the selection from `anchor` to `focus` (character offsets). */
function editorWith(anchor: number, focus = anchor) {
  const editor = createTextEditor();
  replaceText(editor, '甲乙丙丁');
  Transforms.select(editor, { anchor: { path: [0, 0], offset: anchor }, focus: { path: [0, 0], offset: focus } });
  return editor;
}

/** The text with "|" at the caret. */
function withCaret(editor: Editor): string {
  const text = plainTextOf(editor.children);
  const offset = editor.selection!.anchor.offset;
  return text.slice(0, offset) + '|' + text.slice(offset);
}

/** What pressing the symbol in the bar does to the editor, as the screen runs it. */
const press = (editor: Editor, symbol: string) => insertAtSelection(editor, symbol, isPair(symbol));

describe('punctuation bar symbols', () => {
  // Every symbol, inserted at a caret after "乙": a single mark leaves the caret after it, a pair
  // between its halves.
  it.each(punctuationSymbols.map((symbol) => [symbol]))('%s at a caret', (symbol) => {
    const editor = editorWith(2);
    press(editor, symbol);
    const [open, close = ''] = [...symbol];
    expect(withCaret(editor)).toBe(`甲乙${open}|${close}丙丁`);
  });

  it.each([
    ['a pair replaces the selected range and waits between its halves', '（）', 1, 3, '甲（|）丁'],
    ['a backwards selection is replaced the same way', '《》', 3, 1, '甲《|》丁'],
    ['a single mark replaces the selected range and the caret follows it', '，', 1, 3, '甲，|丁'],
    ['a pair at the very end', '“”', 4, 4, '甲乙丙丁“|”'],
  ])('%s', (_, symbol, anchor, focus, expected) => {
    const editor = editorWith(anchor, focus);
    press(editor, symbol);
    expect(withCaret(editor)).toBe(expected);
  });

  it('goes to the end of the text when the editor has no selection', () => {
    const editor = editorWith(1);
    Transforms.deselect(editor);
    press(editor, '「」');
    expect(withCaret(editor)).toBe('甲乙丙丁「|」');
  });

  it('is one undo step', () => {
    const editor = editorWith(2);
    editor.history = { undos: [], redos: [] };
    press(editor, '【】');
    editor.undo();
    expect(plainTextOf(editor.children)).toBe('甲乙丙丁');
  });
});
