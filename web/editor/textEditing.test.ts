import { Editor, Transforms } from 'slate';
import { describe, expect, it } from 'vitest';
import { clearHistory, createTextEditor, replaceText, updateText } from './textEditing';
import { plainTextOf } from './textDocument';

/** An editor holding `text` with the caret at the place marked "|" (removed from the text). */
function editorWithCaret(marked: string) {
  const editor = createTextEditor();
  replaceText(editor, marked.replace('|', ''));
  const before = marked.slice(0, marked.indexOf('|')).split('\n');
  Transforms.select(editor, { path: [before.length - 1, 0], offset: before.at(-1)!.length });
  clearHistory(editor);
  return editor;
}

/** The document's text with "|" at the caret. */
function markedText(editor: Editor): string {
  const { path, offset } = editor.selection!.focus;
  const lines = editor.children.map((_, index) => Editor.string(editor, [index]));
  lines[path[0]] = lines[path[0]].slice(0, offset) + '|' + lines[path[0]].slice(offset);
  return lines.join('\n');
}

describe('updateText', () => {
  // before (caret at "|"), the new text, after
  it.each([
    ['text after the caret changed', '开头|，中间，结尾', '开头，中间改了，结尾', '开头|，中间改了，结尾'],
    ['text before the caret grew', '开头，中间，结尾|', '开头，他处加的，中间，结尾', '开头，他处加的，中间，结尾|'],
    ['the passage holding the caret was rewritten', '开头，中|间，结尾', '开头，另一段话，结尾', '开头，另一段话|，结尾'],
    ['paragraphs were added above', '第一段\n第二|段', '新的一段\n又一段\n第一段\n第二段', '新的一段\n又一段\n第一段\n第二|段'],
    ['the caret’s paragraph was removed', '开头\n删掉的|话\n结尾', '开头\n结尾', '开头\n|结尾'],
    ['the text became empty', '第一段\n第二|段', '', '|'],
  ])('keeps the caret beside its words when %s', (_name, before, text, after) => {
    const editor = editorWithCaret(before);
    updateText(editor, text);
    expect(plainTextOf(editor.children)).toBe(text);
    expect(markedText(editor)).toBe(after);
  });

  it('leaves the unchanged paragraphs as they are, and is one undo step', () => {
    const editor = editorWithCaret('第一段\n第二段|\n第三段');
    const [first, , third] = editor.children;
    updateText(editor, '第一段\n第二段，他处续写\n第三段');
    expect(editor.children[0]).toBe(first);
    expect(editor.children[2]).toBe(third);
    editor.undo();
    expect(plainTextOf(editor.children)).toBe('第一段\n第二段\n第三段');
  });
});
