// Large edits of the chapter document as one change of its paragraph list.
//
// The library changes a document one operation at a time, and every operation copies the whole
// list of paragraphs: a paste of n lines, the n paragraphs of a text loaded with `setText`, or
// their removal by undo is n operations, so its cost grows with the square of n (a paste of
// 50,000 lines held the page for a minute and a half). A splice replaces a run of paragraphs in
// one step instead: one copy of the list, one undo step (undone and redone as a splice too), and
// the view told once.
import { Editor, Operation, Range, type BaseEditor, type Descendant, type Path, type Point, type SetSelectionOperation } from 'slate';
import { HistoryEditor, type History } from 'slate-history';
import { Key, NODE_TO_KEY } from 'slate-dom';
import { paragraphsOfLines } from './textDocument';

type Batch = History['undos'][number];

interface Splice {
  index: number;
  removed: Descendant[];
  inserted: Descendant[];
  selectionAfter: Range | null;
}

/** The splice that each undo step made by `spliceParagraphs` stands for. */
const splices = new WeakMap<Batch, Splice>();

/** A splice that removes more paragraphs than this has the view build its blocks afresh. */
const viewRebuildCount = 2_000;

/** The undo history keeps this many steps, as the history plugin does. */
const undoLimit = 100;

/**
 * Replaces the `removeCount` paragraphs at `index` by `inserted` and puts the selection at
 * `selectionAfter`, as one undo step (unless the history is not saving).
 */
export function spliceParagraphs(editor: Editor, index: number, removeCount: number, inserted: Descendant[], selectionAfter: Range | null) {
  const removed = editor.children.slice(index, index + removeCount);
  const batch: Batch = { operations: [], selectionBefore: editor.selection };
  apply(editor, index, removeCount, inserted, selectionAfter);
  if (HistoryEditor.isSaving(editor) === false) return;
  splices.set(batch, { index, removed, inserted, selectionAfter });
  editor.writeHistory('undos', batch);
  while (editor.history.undos.length > undoLimit) editor.history.undos.shift();
  editor.history.redos = [];
}

/**
 * Replaces the text of `range` by `lines`, the first joining the text before the range and the
 * last the text after it, as one splice, with the caret after the last line.
 */
export function replaceRangeByLines(editor: Editor, range: Range, lines: readonly string[]) {
  const [start, end] = Range.edges(range);
  const first = start.path[0];
  const last = end.path[0];
  const before = Editor.string(editor, { anchor: Editor.start(editor, [first]), focus: start });
  const after = Editor.string(editor, { anchor: end, focus: Editor.end(editor, [last]) });
  const texts = [...lines];
  texts[0] = before + texts[0];
  const caretOffset = texts[texts.length - 1].length;
  texts[texts.length - 1] += after;
  const caret = { path: [first + texts.length - 1, 0], offset: caretOffset };
  spliceParagraphs(editor, first, last - first + 1, paragraphsOfLines(texts), { anchor: caret, focus: caret });
}

/** Whether `range` reaches over more than one paragraph. */
export const spansParagraphs = (range: Range) => range.anchor.path[0] !== range.focus.path[0];

/**
 * Lets the editor's undo and redo take back and make again the steps of `spliceParagraphs`, with
 * the operations merged into such a step after its splice, and leaves every other step to the
 * history plugin.
 */
export function withParagraphSplices<T extends Editor>(editor: T): T {
  const { undo, redo } = editor;
  editor.undo = () => {
    const batch = editor.history.undos[editor.history.undos.length - 1];
    const splice = batch && splices.get(batch);
    if (!splice) {
      undo();
      return;
    }
    const { index, removed, inserted } = splice;
    HistoryEditor.withoutSaving(editor, () => {
      Editor.withoutNormalizing(editor, () => {
        for (const op of batch.operations.map(Operation.inverse).reverse()) editor.apply(op);
      });
      apply(editor, index, inserted.length, removed, batch.selectionBefore ?? caretAtStartOf(index));
    });
    editor.writeHistory('redos', batch);
    editor.history.undos.pop();
  };
  editor.redo = () => {
    const batch = editor.history.redos[editor.history.redos.length - 1];
    const splice = batch && splices.get(batch);
    if (!splice) {
      redo();
      return;
    }
    const { index, removed, inserted, selectionAfter } = splice;
    HistoryEditor.withoutSaving(editor, () => {
      apply(editor, index, removed.length, inserted, selectionAfter);
      Editor.withoutNormalizing(editor, () => {
        for (const op of batch.operations) editor.apply(op);
      });
    });
    editor.writeHistory('undos', batch);
    editor.history.redos.pop();
  };
  return editor;
}

const caretAtStartOf = (index: number): Range => ({ anchor: { path: [index, 0], offset: 0 }, focus: { path: [index, 0], offset: 0 } });

function apply(editor: Editor, index: number, removeCount: number, inserted: Descendant[], selection: Range | null) {
  const { children } = editor;
  // Past a few thousand removed paragraphs the view builds its blocks afresh, drawing them in
  // slices, rather than match each old paragraph to its successor and redraw them all at once.
  if (removeCount > viewRebuildCount) NODE_TO_KEY.set(editor, new Key());
  else keepViewKeys(children.slice(index, index + removeCount), inserted);
  editor.children = children.slice(0, index).concat(inserted, children.slice(index + removeCount));
  moveRefs(editor, index, removeCount, inserted.length);
  select(editor, selection);
}

/**
 * The view matches its rendered paragraphs to the document's by key and searches the rest of the
 * document for each paragraph it no longer finds, which for thousands of replaced paragraphs
 * would again cost the square of their number. A new paragraph in the place of an old one takes
 * the old one's key, so the view finds it at once and redraws that paragraph in place.
 */
function keepViewKeys(removed: readonly Descendant[], inserted: readonly Descendant[]) {
  const count = Math.min(removed.length, inserted.length);
  for (let position = 0; position < count; position++) {
    const key = NODE_TO_KEY.get(removed[position]);
    if (key && !NODE_TO_KEY.has(inserted[position])) NODE_TO_KEY.set(inserted[position], key);
  }
}

/** Carries the editor's path, point and range references across the splice, as an operation would. */
function moveRefs(editor: Editor, index: number, removedCount: number, insertedCount: number) {
  const movePath = (path: Path): Path | null => {
    const [top, ...rest] = path;
    if (top === undefined || top < index) return path;
    if (top < index + removedCount) return null;
    return [top - removedCount + insertedCount, ...rest];
  };
  const movePoint = (point: Point): Point | null => {
    const path = movePath(point.path);
    return path && { ...point, path };
  };
  for (const ref of Editor.pathRefs(editor)) ref.current = ref.current && movePath(ref.current);
  for (const ref of Editor.pointRefs(editor)) ref.current = ref.current && movePoint(ref.current);
  for (const ref of Editor.rangeRefs(editor)) {
    const anchor = ref.current && movePoint(ref.current.anchor);
    const focus = ref.current && movePoint(ref.current.focus);
    ref.current = anchor && focus && { anchor, focus };
  }
}

/**
 * Sets the selection through an operation even when it does not move: the operation marks the
 * view's map of nodes as stale until it has drawn the new paragraphs, and schedules the change
 * notice that redraws them and reports the new text.
 */
function select(editor: BaseEditor, selection: Range | null) {
  const newProperties = selection && { anchor: selection.anchor, focus: selection.focus };
  // An operation from no selection to none is not among the library's types, but it applies as one.
  editor.apply({ type: 'set_selection', properties: editor.selection, newProperties } as SetSelectionOperation);
}
