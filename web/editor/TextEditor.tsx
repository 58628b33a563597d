// The chapter's editing surface: a plain-text editor for prose under a fixed title line, with ruled
// lines, paragraph breaks and indentation on Enter, IME composition reporting, and undo and redo.
//
// It knows nothing about chapters. The owner gives it title, styles and colours, feeds it text
// through the handle (`setText`, `insertText`) and receives every change through `onChangeText`
// and `onChangeUndoStatus`, once per batch of edits, after the current script turn.
//
// What the owner must know:
// - The reported text is the document's paragraphs joined by "\n", without the line feeds at the
//   very start. A text given to `setText` that starts with line feeds is therefore reported
//   without them (`reportedFormOf` gives that form): compare the first report after `setText`
//   with `reportedFormOf(loaded text)`, not with the loaded text, before treating it as an edit,
//   or opening such a chapter rewrites it.
// - While an IME composition is open, `setText` and `updateText` are held back and applied (the latest text wins)
//   right after the composition ends; a `clearUndoHistory` called while a text is held back runs
//   after that text is applied, so undo never reaches back across a load.
// - A composition that ends without committing text still reports, with composition length 0.
import { useCallback, useEffect, useImperativeHandle, useLayoutEffect, useMemo, useRef, useState, type ClipboardEvent, type CompositionEvent, type CSSProperties, type KeyboardEvent, type Ref } from 'react';
import type { NodeEntry } from 'slate';
import { ScrollView, View, type StyleProp, type ViewStyle } from 'react-native';
import { Editable, ReactEditor, Slate, type RenderLeafProps, type RenderPlaceholderProps } from 'slate-react';
import { BlockDrawing, blockRenderer } from './textBlocks';
import { caretDecorations, clearHistory, createTextEditor, initialDocument, insertAtSelection, insertBreaks, insertPastedText, replaceText, takeSelectionFromPage, undoStatusOf, updateText } from './textEditing';
import { isEmptyText, plainTextOf } from './textDocument';
import { jumpToBottomHidingThumb, scrollToBottom, scrollToTop, scrollViewId } from './textEditorScroll';

export interface TextStyleRecord {
  /** px */
  fontSize?: number;
  fontFamily?: string;
  fontBold?: boolean;
  fontItalic?: boolean;
  /** A factor of the font size. */
  lineHeight?: number;
  /** px */
  letterSpacing?: number;
}

export interface Inset {
  left?: number;
  right?: number;
  top?: number;
  bottom?: number;
}

export interface TextEditorHandle {
  /** Replaces the whole document by `text` ("" when absent), as one undoable edit, with the caret at its end. */
  setText(text?: string): void;
  /**
   * Changes the document into `text` as one undoable edit, keeping the caret beside the words it
   * was at and the view where it is: for a text that changed elsewhere while the writer looked on.
   */
  updateText(text: string): void;
  /** Inserts at the selection (or the end); with `moveCaretBack` the caret ends one character back. */
  insertText(text: string, moveCaretBack: boolean): void;
  undo(): void;
  redo(): void;
  scrollToTop(): void;
  scrollToBottom(animated: boolean): void;
  focus(): void;
  blur(): void;
  clearUndoHistory(): void;
}

export interface TextEditorProps {
  ref?: Ref<TextEditorHandle>;
  /** Extra style of the padded column inside the scroll view. */
  style?: StyleProp<ViewStyle>;
  title?: string;
  titleTextStyle?: TextStyleRecord;
  titleContentInset?: Inset;
  textStyle?: TextStyleRecord;
  textColor?: string;
  placeholder?: string;
  placeholderTextColor?: string;
  cursorColor?: string;
  dividerColor?: string;
  contentInset?: Inset;
  onFocus?: () => void;
  onBlur?: () => void;
  onChangeText?: (text: string, compositionLength: number) => void;
  onChangeUndoStatus?: (canUndo: boolean, canRedo: boolean) => void;
  onKeyCommand?: (key: 's') => void;
  /** Extra paragraph breaks made by Enter. */
  insertBreakCount?: number;
  /** Spaces inserted after Enter and on focusing an empty document. */
  insertSpaceCount?: number;
  /**
   * Takes no input while true: the editable area refuses typing, paste and drop, and the handle's
   * `insertText`, `undo` and `redo` do nothing. `setText` and `clearUndoHistory` still apply, so an
   * owner can load a text into an editor the writer cannot yet change.
   */
  readOnly?: boolean;
}

const defaultFontSize = 14;
const defaultLineHeight = 2.5;

function textCss(style: TextStyleRecord | undefined, color: string | undefined): CSSProperties {
  return {
    fontSize: style?.fontSize,
    fontFamily: style?.fontFamily,
    fontWeight: style?.fontBold ? 'bold' : 'normal',
    fontStyle: style?.fontItalic ? 'italic' : 'normal',
    lineHeight: style?.lineHeight,
    letterSpacing: style?.letterSpacing,
    color,
  };
}

const insetPadding = (inset: Inset | undefined) => ({
  paddingLeft: inset?.left,
  paddingRight: inset?.right,
  paddingTop: inset?.top,
  paddingBottom: inset?.bottom,
});

/** Ruled lines under the body text, one per line of text, scrolling with it. */
function ruledLines(lineHeightPx: number, color: string | undefined): CSSProperties {
  return {
    backgroundImage: `repeating-linear-gradient(transparent 0px, transparent ${lineHeightPx - 1}px, ${color ?? 'transparent'} ${lineHeightPx}px)`,
    backgroundAttachment: 'local',
  };
}

const isApple = typeof navigator !== 'undefined' && /Mac|iPhone|iPad|iPod/.test(navigator.platform);

/** Ctrl+S (Cmd+S on Apple systems) with no other modifier. */
function isSaveShortcut(event: KeyboardEvent) {
  const mod = isApple ? event.metaKey && !event.ctrlKey : event.ctrlKey && !event.metaKey;
  return mod && !event.altKey && !event.shiftKey && event.key.toLowerCase() === 's';
}

/** A `setText` or `updateText` held back while a composition is open. */
interface HeldText {
  text: string;
  keepCaret: boolean;
  clearHistory: boolean;
}

function renderLeaf({ attributes, children, leaf }: RenderLeafProps) {
  return (
    <span {...attributes} data-caret={leaf.caret ? '' : undefined}>
      {children}
    </span>
  );
}
export function TextEditor(props: TextEditorProps) {
  const { ref, style, title, titleTextStyle, titleContentInset, textStyle, textColor, placeholder, placeholderTextColor, cursorColor, dividerColor, contentInset, readOnly = false } = props;
  const [editor] = useState(createTextEditor);
  const [drawing] = useState(() => new BlockDrawing(editor));
  useEffect(() => () => drawing.stop(), [drawing]);
  const [initialValue] = useState(initialDocument);
  const latest = useRef(props);
  useLayoutEffect(() => {
    latest.current = props;
  });

  const compositionLength = useRef(0);
  /** The composition length of the last report. */
  const reportedLength = useRef(0);
  const composing = useRef(false);
  const heldText = useRef<HeldText | undefined>(undefined);
  const cancelJump = useRef<() => void>(undefined);
  useEffect(() => () => cancelJump.current?.(), []);
  // The jump to the end of a new text waits until that text is on the page: started before the
  // library has rendered it, the scroll would find the old, short document and stay at the top.
  const [textsApplied, countAppliedText] = useState(0);
  useLayoutEffect(() => {
    if (textsApplied === 0) return;
    cancelJump.current?.();
    cancelJump.current = jumpToBottomHidingThumb();
  }, [textsApplied]);

  /** The document of the last report; Slate gives every changed document a new list of paragraphs. */
  const reportedChildren = useRef<unknown>(undefined);
  useLayoutEffect(() => {
    reportedChildren.current = editor.children;
  }, [editor]);

  const report = useCallback(() => {
    const { onChangeText, onChangeUndoStatus } = latest.current;
    reportedChildren.current = editor.children;
    reportedLength.current = compositionLength.current;
    onChangeText?.(plainTextOf(editor.children), compositionLength.current);
    onChangeUndoStatus?.(...undoStatusOf(editor));
  }, [editor]);

  const applyText = useCallback(
    ({ text, keepCaret }: Omit<HeldText, 'clearHistory'>) => {
      if (keepCaret) {
        updateText(editor, text);
        return;
      }
      replaceText(editor, text);
      countAppliedText((count) => count + 1);
    },
    [editor],
  );

  useImperativeHandle(
    ref,
    () => ({
      setText(text = '') {
        // Replacing the nodes under an open composition would tear the IME's text out of the DOM.
        if (composing.current) heldText.current = { text, keepCaret: false, clearHistory: false };
        else applyText({ text, keepCaret: false });
      },
      updateText(text) {
        if (composing.current) heldText.current = { text, keepCaret: true, clearHistory: false };
        else applyText({ text, keepCaret: true });
      },
      insertText(text, moveCaretBack) {
        if (text === '' || latest.current.readOnly) return;
        takeSelectionFromPage(editor);
        insertAtSelection(editor, text, moveCaretBack);
      },
      undo() {
        if (!latest.current.readOnly) editor.undo();
      },
      redo() {
        if (!latest.current.readOnly) editor.redo();
      },
      scrollToTop,
      scrollToBottom,
      focus: () => ReactEditor.focus(editor),
      blur: () => ReactEditor.blur(editor),
      clearUndoHistory() {
        if (heldText.current) heldText.current.clearHistory = true;
        else clearHistory(editor);
      },
    }),
    [editor, applyText],
  );

  const onCompositionStart = () => {
    composing.current = true;
    compositionLength.current = 0;
  };
  const onCompositionUpdate = (event: CompositionEvent) => {
    compositionLength.current = event.data.length;
    report();
  };
  // WebKit inserts the committed characters (an "insertFromComposition" input) before it ends the
  // composition, where other engines end it first: the composition is over once they arrive, so
  // the report of their insertion carries 0 in every engine.
  const onDOMBeforeInput = (event: InputEvent) => {
    if (event.inputType === 'insertFromComposition') compositionLength.current = 0;
  };
  const onCompositionEnd = () => {
    composing.current = false;
    compositionLength.current = 0;
    // Runs after the library has inserted the committed text (in this same event) and before that
    // insertion is reported, so a held-back text replaces it within the same report.
    queueMicrotask(() => {
      const held = heldText.current;
      heldText.current = undefined;
      if (held) {
        applyText(held);
        if (held.clearHistory) clearHistory(editor);
      } else if (editor.operations.length === 0 && reportedLength.current !== 0) {
        // Nothing was committed (or it was reported already): the owner still has to learn
        // that the composition length is back to 0.
        report();
      }
    });
  };

  const onKeyDown = (event: KeyboardEvent) => {
    const { insertBreakCount = 0, insertSpaceCount = 0, onKeyCommand } = latest.current;
    // An Enter that commits an IME composition belongs to the IME.
    if (event.key === 'Enter' && !event.nativeEvent.isComposing && !composing.current) {
      event.preventDefault();
      takeSelectionFromPage(editor);
      insertBreaks(editor, insertBreakCount + 1, insertSpaceCount);
    } else if (isSaveShortcut(event)) {
      event.preventDefault();
      onKeyCommand?.('s');
    }
  };

  // The library reads a pasted text from the clipboard twice (once only to see that there is one);
  // each read of a long text is a copy of it, in WebKit from another process. Read once here.
  const onPaste = (event: ClipboardEvent) => {
    event.preventDefault();
    if (latest.current.readOnly) return;
    insertPastedText(editor, event.clipboardData.getData('text/plain'));
  };

  // The library follows the page's selection a little later, so a copy or cut right after Ctrl+A
  // would take the previous caret: it would copy nothing, and still keep the browser from copying.
  const onCopyOrCut = () => takeSelectionFromPage(editor);

  const onFocus = () => {
    const { insertSpaceCount = 0, onFocus } = latest.current;
    // The indent goes in before the owner hears of the focus. The owner updates its own state on
    // focus (the toolbar's), and React renders that update in a microtask queued there and then; a
    // document changed after it reaches the library only after that render, which in WebKit then
    // redraws the editor's paragraphs from the document they were just removed from. The library
    // throws on them, and the whole page goes blank.
    if (insertSpaceCount > 0 && isEmptyText(editor.children)) insertAtSelection(editor, ' '.repeat(insertSpaceCount));
    onFocus?.();
  };

  const renderPlaceholder = useCallback(
    ({ attributes, children }: RenderPlaceholderProps) => (
      <span {...attributes} style={{ ...attributes.style, color: placeholderTextColor }}>
        {children}
      </span>
    ),
    [placeholderTextColor],
  );

  const decorate = useCallback(([, path]: NodeEntry) => (path.length === 0 ? caretDecorations(editor) : []), [editor]);

  const bodyText = { ...textStyle, fontSize: textStyle?.fontSize ?? defaultFontSize, lineHeight: textStyle?.lineHeight ?? defaultLineHeight };
  const linePx = bodyText.fontSize * bodyText.lineHeight;
  const renderChunk = useMemo(() => blockRenderer(drawing, linePx), [drawing, linePx]);

  return (
    <ScrollView id={scrollViewId} contentContainerStyle={{ flexGrow: 1 }}>
      <View style={[{ flex: 1, position: 'relative' }, insetPadding(contentInset), style]}>
        <div style={insetPadding(titleContentInset)}>
          <span style={textCss(titleTextStyle, textColor)}>{title}</span>
        </div>
        <div style={{ flex: 1, display: 'flex', flexDirection: 'column', ...ruledLines(linePx, dividerColor) }}>
          {/* Large edits change the document without one of the library's value operations, so a
              change is told by the document's identity rather than by the operations applied. */}
          <Slate editor={editor} initialValue={initialValue} onChange={() => editor.children !== reportedChildren.current && report()}>
            <Editable
              readOnly={readOnly}
              placeholder={placeholder}
              renderPlaceholder={renderPlaceholder}
              renderChunk={renderChunk}
              renderLeaf={renderLeaf}
              decorate={decorate}
              onCompositionStart={onCompositionStart}
              onCompositionUpdate={onCompositionUpdate}
              onCompositionEnd={onCompositionEnd}
              onDOMBeforeInput={onDOMBeforeInput}
              onKeyDown={onKeyDown}
              onPaste={onPaste}
              onCopy={onCopyOrCut}
              onCut={onCopyOrCut}
              onFocus={onFocus}
              onBlur={() => latest.current.onBlur?.()}
              style={{
                flex: 1,
                outline: 'none',
                caretColor: cursorColor,
                // The page turns text selection off body-wide; the text being written stays selectable.
                userSelect: 'text',
                WebkitUserSelect: 'text',
                // Leaves inherit the body style, so every line, empty ones included, is one ruled line high.
                ...textCss(bodyText, textColor),
              }}
            />
          </Slate>
        </div>
      </View>
    </ScrollView>
  );
}
