// The editing operations of the chapter editor on a Slate editor instance: creation, replacing
// the whole text, inserting at the caret, paragraph breaks, and clearing the history.
import { createEditor, Editor, Node, Range, Transforms, type Descendant, type Point } from 'slate';
import { HistoryEditor, withHistory } from 'slate-history';
import { ReactEditor, withReact } from 'slate-react';
import { replaceRangeByLines, spansParagraphs, spliceParagraphs, withParagraphSplices } from './paragraphSplice';
import { linesOf, paragraphsOf, paragraphsOfLines, type CaretRange } from './textDocument';

/** The document of a new editor: one empty paragraph. */
export const initialDocument = (): Descendant[] => paragraphsOf('');

/**
 * A block that comes into view is laid out whole: 20 paragraphs keep that short even when every
 * paragraph is a long line (a pasted text of 1,000-character lines makes a block of 20,000
 * characters, which WebKit lays out in well under a fifth of a second).
 */
const paragraphsPerChunk = 20;

/**
 * A Slate editor with history whose document stays a flat list of paragraphs whose leaves never
 * hold a line break: text that arrives with line breaks (paste, drop, the owner's insertions)
 * becomes paragraphs, CRLF and CR included.
 */
export function createTextEditor(): Editor {
  const editor = withParagraphSplices(withHistory(withReact(createEditor())));
  // Paragraphs render in memoised groups, so a keystroke re-renders one group, not the chapter.
  editor.getChunkSize = (node) => (Editor.isEditor(node) ? paragraphsPerChunk : null);
  // Pasted or dropped content always arrives as its plain text. The library would otherwise take
  // a fragment copied from any editor built on it (another web page included) with that editor's
  // blocks and inlines, which this document cannot hold.
  editor.insertFragmentData = () => false;
  editor.insertTextData = (data) => {
    const text = data.getData('text/plain');
    if (text === '') return false;
    insertPastedText(editor, text);
    return true;
  };
  const { deleteFragment, insertText, setFragmentData } = editor;
  // The library takes a copy's plain text from the page, where every block of paragraphs adds a
  // line break of its own: a copied passage would gain an empty line every 20 paragraphs.
  editor.setFragmentData = (data, origin) => {
    setFragmentData(data, origin);
    if (editor.selection && Range.isExpanded(editor.selection)) data.setData('text/plain', plainTextOfRange(editor, editor.selection));
  };
  editor.insertText = (text, options) => {
    const lines = linesOf(text);
    const { selection } = editor;
    if (lines.length === 1 && !(selection && spansParagraphs(selection))) insertText(text, options);
    // Many lines become their paragraphs, and a selection over many paragraphs is replaced, in
    // one step.
    else if (selection) replaceRangeByLines(editor, selection, lines);
  };
  editor.deleteFragment = (options) => {
    const { selection } = editor;
    if (selection && spansParagraphs(selection)) replaceRangeByLines(editor, selection, ['']);
    else deleteFragment(options);
  };
  return editor;
}

/** The text of `range`: the part of each paragraph it covers, joined by "\n". */
export function plainTextOfRange(editor: Editor, range: Range): string {
  const [start, end] = Range.edges(range);
  const lines: string[] = [];
  for (let index = start.path[0]; index <= end.path[0]; index++) {
    const from = index === start.path[0] ? start : Editor.start(editor, [index]);
    const to = index === end.path[0] ? end : Editor.end(editor, [index]);
    lines.push(Editor.string(editor, { anchor: from, focus: to }));
  }
  return lines.join('\n');
}

/**
 * Replaces the whole document by the paragraphs of `text` and puts the caret at its end. It is one
 * ordinary edit: one undo step, reported like typing.
 */
export function replaceText(editor: Editor, text: string) {
  const paragraphs = paragraphsOf(text);
  const end = { path: [paragraphs.length - 1, 0], offset: paragraphs[paragraphs.length - 1].children[0].text.length };
  spliceParagraphs(editor, 0, editor.children.length, paragraphs, { anchor: end, focus: end });
}

/**
 * Replaces the document by the paragraphs of `text`, touching only the paragraphs that differ, and
 * keeps the caret beside the same words: before the changed passage it stays, after it it moves
 * with the text, inside it it goes to the end of the new passage. One ordinary edit, like
 * `replaceText`.
 */
export function updateText(editor: Editor, text: string) {
  const before = editor.children.map((paragraph) => Node.string(paragraph));
  const after = text.split('\n');
  const [head, tail] = sharedEnds(before, after);
  if (head === before.length && head === after.length) return;
  const caret = editor.selection && pointAt(after, movedOffset(offsetOf(editor, before, editor.selection.focus), before.join('\n'), text));
  const inserted = paragraphsOfLines(after.slice(head, after.length - tail));
  spliceParagraphs(editor, head, before.length - tail - head, inserted, caret && { anchor: caret, focus: caret });
}

/** How many items `a` and `b` share at their starts, and then at their ends. */
function sharedEnds<T>(a: ArrayLike<T>, b: ArrayLike<T>): [head: number, tail: number] {
  const shorter = Math.min(a.length, b.length);
  let head = 0;
  while (head < shorter && a[head] === b[head]) head++;
  let tail = 0;
  while (tail < shorter - head && a[a.length - 1 - tail] === b[b.length - 1 - tail]) tail++;
  return [head, tail];
}

/** Where a caret at `offset` of `before` belongs in `after`, judged by the text the two share at either end. */
function movedOffset(offset: number, before: string, after: string): number {
  const [head, tail] = sharedEnds(before, after);
  if (offset <= head) return offset;
  if (offset >= before.length - tail) return offset + after.length - before.length;
  return after.length - tail;
}

/** A point's place in the document's text, `lines` being its paragraphs' texts. */
function offsetOf(editor: Editor, lines: readonly string[], point: Point): number {
  const [paragraph] = point.path;
  let offset = Editor.string(editor, { anchor: Editor.start(editor, [paragraph]), focus: point }).length;
  for (let index = 0; index < paragraph; index++) offset += lines[index].length + 1;
  return offset;
}

/** The point at a place in the text of a document whose paragraphs, each one leaf, hold `lines`. */
function pointAt(lines: readonly string[], offset: number): Point {
  let paragraph = 0;
  let rest = offset;
  while (paragraph < lines.length - 1 && rest > lines[paragraph].length) rest -= lines[paragraph++].length + 1;
  return { path: [paragraph, 0], offset: Math.min(rest, lines[paragraph].length) };
}

/**
 * Takes the selection the user sees into the model. The library follows the page's selection a
 * little later (it throttles selection changes), so a key pressed right after Shift+Arrow would
 * otherwise act on the previous caret.
 */
export function takeSelectionFromPage(editor: Editor) {
  const selection = window.getSelection();
  if (!selection?.rangeCount || !ReactEditor.hasDOMNode(editor, selection.anchorNode!, { editable: true })) return;
  const range = ReactEditor.toSlateRange(editor, selection, { exactMatch: false, suppressThrow: true });
  if (range && !(editor.selection && Range.equals(range, editor.selection))) Transforms.select(editor, range);
}

/**
 * Inserts `text` at the selection (replacing a selected range), or at the end when there is none.
 * With `moveCaretBack` a collapsed caret then steps back one character, between the halves of a
 * pair such as "（）".
 */
export function insertAtSelection(editor: Editor, text: string, moveCaretBack = false) {
  if (!editor.selection) Transforms.select(editor, Editor.end(editor, []));
  editor.insertText(text);
  if (moveCaretBack && editor.selection && Range.isCollapsed(editor.selection)) {
    Transforms.move(editor, { distance: 1, unit: 'character', reverse: true });
  }
}

/**
 * Inserts a pasted or dropped plain text at the selection as the library does: one line as text,
 * several lines as paragraphs.
 */
export function insertPastedText(editor: Editor, text: string) {
  if (text === '') return;
  if (!editor.selection) Transforms.select(editor, Editor.end(editor, []));
  editor.insertText(text);
}

/** `count` paragraph breaks at the caret (a selected range is deleted first), then `spaces` spaces. */
export function insertBreaks(editor: Editor, count: number, spaces: number) {
  Editor.withoutNormalizing(editor, () => {
    const replacesParagraphs = editor.selection !== null && spansParagraphs(editor.selection);
    if (replacesParagraphs) editor.deleteFragment();
    const breaks = () => {
      for (let index = 0; index < count; index++) Editor.insertBreak(editor);
      if (spaces > 0) insertAtSelection(editor, ' '.repeat(spaces));
    };
    // The breaks join the step that removed the selected paragraphs: one undo takes back both.
    if (replacesParagraphs) HistoryEditor.withMerging(editor, breaks);
    else breaks();
  });
}

/**
 * Marks (with `caret`) the whole text of the paragraphs holding the selection's ends, so that the
 * view can keep them laid out.
 */
export function caretDecorations(editor: Editor): CaretRange[] {
  const { selection } = editor;
  if (!selection) return [];
  const blocks = new Set([selection.anchor.path[0], selection.focus.path[0]]);
  return [...blocks].filter((index) => index < editor.children.length).map((index) => ({ ...Editor.range(editor, [index]), caret: true }));
}

export function clearHistory(editor: Editor) {
  editor.history = { undos: [], redos: [] };
}

export function undoStatusOf(editor: Editor): [canUndo: boolean, canRedo: boolean] {
  return [editor.history.undos.length > 0, editor.history.redos.length > 0];
}
