import { Editor, Node, Transforms } from 'slate';
import { describe, expect, it } from 'vitest';
import { clearHistory, createTextEditor, insertBreaks, insertPastedText, replaceText, updateText } from './textEditing';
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

describe('a paste of very many lines', () => {
  const lines = Array.from({ length: 5_000 }, (_, index) => `第${index + 1}行`);

  /** The operations other than selection changes that the editor applies while `edit` runs. */
  function changesDuring(editor: Editor, edit: () => void): number {
    const { apply } = editor;
    let count = 0;
    editor.apply = (op) => {
      if (op.type !== 'set_selection') count++;
      apply(op);
    };
    edit();
    editor.apply = apply;
    return count;
  }

  it.each([
    ['at a caret inside a paragraph', '开头\n前半|后半\n结尾', '开头\n前半' + lines.join('\n') + '|后半\n结尾'],
    ['over a selection across paragraphs', '开头\n前[半\n中间\n后]半\n结尾', '开头\n前' + lines.join('\n') + '|半\n结尾'],
  ])('inserts its paragraphs in one change %s, and undo and redo take it back and bring it again whole', (_name, marked, expected) => {
    const editor = editorWithCaret(marked.replace('[', '').replace(']', '|'));
    if (marked.includes('[')) {
      const anchorLines = marked.slice(0, marked.indexOf('[')).split('\n');
      Transforms.select(editor, { anchor: { path: [anchorLines.length - 1, 0], offset: anchorLines.at(-1)!.length }, focus: editor.selection!.focus });
    }
    const before = plainTextOf(editor.children);
    const crlf = lines.join('\r\n');
    expect(changesDuring(editor, () => insertPastedText(editor, crlf))).toBeLessThanOrEqual(1);
    expect(markedText(editor)).toBe(expected);
    expect(editor.children.every((paragraph) => !Node.string(paragraph).includes('\n') && !Node.string(paragraph).includes('\r'))).toBe(true);
    editor.undo();
    expect(plainTextOf(editor.children)).toBe(before);
    expect(editor.history.undos).toHaveLength(0);
    editor.redo();
    expect(markedText(editor)).toBe(expected);
  });

  // Before and after, with "[" and "|" the ends of the selection; the text of `lines` stands for "…".
  it.each([
    ['a deletion', (editor: Editor) => editor.deleteFragment(), '开头|结尾'],
    ['a letter typed over it', (editor: Editor) => editor.insertText('字'), '开头字|结尾'],
    ['Enter with a blank line and an indent', (editor: Editor) => insertBreaks(editor, 2, 2), '开头\n\n  |结尾'],
  ])('replaces a selection across all of them by %s in one step, which one undo takes back', (_name, edit, expected) => {
    const editor = editorWithCaret(`开头${lines.join('\n')}|结尾`);
    Transforms.select(editor, { anchor: { path: [0, 0], offset: 2 }, focus: editor.selection!.focus });
    const before = plainTextOf(editor.children);
    expect(changesDuring(editor, () => edit(editor))).toBeLessThanOrEqual(10);
    expect(markedText(editor)).toBe(expected);
    editor.undo();
    expect(plainTextOf(editor.children)).toBe(before);
    expect(editor.history.undos).toHaveLength(0);
    editor.redo();
    expect(markedText(editor)).toBe(expected);
  });

  it('replaces a text of as many lines by another in one change, undone in one step', () => {
    const editor = editorWithCaret('|');
    replaceText(editor, lines.join('\n'));
    const changes = changesDuring(editor, () => replaceText(editor, lines.map((line) => `${line}改`).join('\n')));
    expect(changes).toBeLessThanOrEqual(1);
    expect(Node.string(editor.children[4_999])).toBe('第5000行改');
    editor.undo();
    expect(plainTextOf(editor.children)).toBe(lines.join('\n'));
  });
});
