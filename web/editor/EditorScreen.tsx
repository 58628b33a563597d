// The Editor route's screen: binds the chapter its route names to the text editor. The chapter
// session decides when a text is read and written (and keeps the writer's text safe across
// switches, failures, exits and user changes); this screen hands it the route's chapter, the
// editor and the editor's reports, runs the commands that arrive over the event bus and reports
// text, undo state and focus back on it.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { ChapterRepository } from '../data';
import { BookService } from '../books/BookService';
import { UiKit } from '../design';
import { EditorFocusRequests } from '../shell/editorFocusRequest';
import { EventBus } from '../shell/eventBus';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';
import { ChapterSession } from './chapterSession';
import { useEditorRouteHeader } from './editorHeaders';
import { EditorSettings } from './editorSettings';
import { FocusModeFab } from './FocusModeFab';
import { useLeaveOnUserSwitch } from './leaveOnUserSwitch';
import { confirmImportText, editorSaveNotifier } from './EditorNotices';
import { NoChapterWelcome } from './NoChapterWelcome';
import { isPair } from './punctuation';
import { PunctuationBar } from './PunctuationBar';
import { TextEditor, type TextEditorHandle } from './TextEditor';
import { TypingStatsPanel } from './TypingStatsPanel';
import { useTypingStatsFeed } from './typingStatsFeed';

const emitUndoStatus = (canUndo: boolean, canRedo: boolean) => EventBus.emit('undoStatusChanged', { canUndo, canRedo });
const emitFocused = () => EventBus.emit('focusStatusChanged', true);
const emitBlurred = () => EventBus.emit('focusStatusChanged', false);

/** The commands of the toolbar, the chapter menu and the punctuation bar, while the screen is mounted. */
function useEditorCommands(session: ChapterSession, editor: RefObject<TextEditorHandle | null>): void {
  // The toolbar and the bar act on the route's chapter: while the editor still holds the chapter
  // being left, their edits do nothing.
  const routeChapterEditor = useCallback(() => (session.tracked ? editor.current : null), [session, editor]);
  EventBus.useEmitter('undo', useCallback(() => routeChapterEditor()?.undo(), [routeChapterEditor]));
  EventBus.useEmitter('redo', useCallback(() => routeChapterEditor()?.redo(), [routeChapterEditor]));
  EventBus.useEmitter('save', useCallback(() => void session.save(), [session]));
  EventBus.useEmitter(
    'format',
    useCallback(() => {
      // Before the chapter's text has reached the editor there is nothing of the writer's to typeset.
      const tracked = session.tracked;
      if (tracked) EditorSettings.formatText(tracked.text, (text) => editor.current?.setText(text));
    }, [session, editor]),
  );
  EventBus.useEmitter(
    'resetText',
    useCallback(
      (text: string) => {
        const tracked = session.tracked;
        if (!tracked) return;
        if (tracked.text === '') {
          editor.current?.setText(text);
          return;
        }
        // The answer may come after a switch: the import belongs to the chapter it was asked for.
        confirmImportText(() => {
          if (session.tracked?.id === tracked.id) editor.current?.setText(text);
        });
      },
      [session, editor],
    ),
  );
  EventBus.useEmitter(
    'insertSymbol',
    // A pair such as "“”" leaves the caret between its halves.
    useCallback((symbol: string) => routeChapterEditor()?.insertText(symbol, isPair(symbol)), [routeChapterEditor]),
  );
}

/** Every removal of the route (back, close, replacement) waits for the chapter's text to be saved. */
function useSaveBeforeLeaving(session: ChapterSession): void {
  Navigation.usePreventRemove(true, ({ data }) => {
    void session.leave().then((mayLeave) => {
      // The library lets the repeated action through. It goes out through the container, as the
      // Router's actions do: the editor's own navigation object would mark it as sent from the
      // editor's route, which a root-stack action (closing the book, going home) cannot find among
      // its routes, and nothing would handle it.
      if (mayLeave) Navigation.dispatch(data.action);
    });
  });
}

/**
 * A chapter opened for writing (`Router.openEditor` with `takeFocus`) takes the keyboard as soon as
 * its text is in the editor and the screen is in front; the control pressed to open it would keep
 * the writer's keys otherwise.
 */
function useFocusWhenAsked(editor: RefObject<TextEditorHandle | null>, chapterId: string | undefined, shown: boolean): void {
  const request = EditorFocusRequests.usePending();
  const inFront = Navigation.useIsFocused();
  // A layout effect: the editor is writable from this commit on, and keys pressed after it land there.
  useLayoutEffect(() => {
    if (!request || request.chapterId !== chapterId || !shown || !inFront) return;
    EditorFocusRequests.settle(request);
    editor.current?.focus();
  }, [editor, request, chapterId, shown, inFront]);
}

export function EditorScreen() {
  const { chapterId } = Router.useEditorRoute();
  // The chapter whose text the editor holds; until it is the route's, the screen is busy loading.
  // While it still holds the chapter being left, the writer's keys go on into that chapter: the
  // session saves them there before it shows the next one.
  const [shownId, setShownId] = useState<string>();
  const [session] = useState(
    () =>
      new ChapterSession({
        notifier: editorSaveNotifier,
        onTextChanged: (chapter) => {
          setShownId(chapter.id);
          EventBus.emit('textChanged', chapter);
        },
      }),
  );
  const editor = useRef<TextEditorHandle | null>(null);
  const attachEditor = useCallback(
    (handle: TextEditorHandle | null) => {
      editor.current = handle;
      // A new editor holds nothing until the session hands it a chapter's text.
      if (!handle) setShownId(undefined);
      session.attachEditor(handle);
    },
    [session],
  );

  useEffect(() => session.start(), [session]);
  useEffect(() => session.openChapter(chapterId), [session, chapterId]);
  useEditorCommands(session, editor);
  useSaveBeforeLeaving(session);
  useLeaveOnUserSwitch();
  const shown = shownId === chapterId;
  useFocusWhenAsked(editor, chapterId, shown);
  EditorSettings.useAutoHideStandardWindowButton(Navigation.useIsFocused());
  useEditorRouteHeader();
  const typingStats = useTypingStatsFeed();

  const { colors } = UiKit.useTheme();
  const desktop = UiKit.useDesktopStyle();
  const insets = useSafeAreaInsets();
  const [lineHeight] = EditorSettings.useLineHeight();
  const [letterSpacing] = EditorSettings.useLetterSpacing();
  const [fontBold] = EditorSettings.useFontBoldEnabled();
  const [fontSize] = EditorSettings.useFontSize();
  const [fontColor] = EditorSettings.useFontColor();
  const [backgroundColor] = EditorSettings.useBackgroundColor();
  const { insertBreakCount, insertSpaceCount } = EditorSettings.useInsertBreakConfig();
  const chapter = ChapterRepository.useChapterById(chapterId);
  const focusMode = BookService.useEditorFocusMode();

  if (!chapterId) return <NoChapterWelcome />;
  return (
    <View style={styles.column} testID="screen-Editor" aria-busy={!shown}>
      <TextEditor
        ref={attachEditor}
        style={{ flex: 1, backgroundColor: backgroundColor ?? (desktop ? colors.background.secondary : colors.background.primary) }}
        title={chapter?.name ?? ''}
        titleTextStyle={{ lineHeight: 2, fontBold: true, fontSize: fontSize + 9 }}
        titleContentInset={{ bottom: 10 }}
        textStyle={{ lineHeight, letterSpacing, fontBold, fontSize }}
        textColor={fontColor ?? colors.text.primary}
        placeholder="请输入内容～"
        placeholderTextColor={colors.text.secondary}
        cursorColor={colors.semantic.brand}
        dividerColor={colors.border.input}
        contentInset={{ left: 16, right: 16, top: focusMode ? 50 + insets.top : 16, bottom: 16 + insets.bottom }}
        insertBreakCount={insertBreakCount}
        insertSpaceCount={insertSpaceCount}
        // Typed into an editor that holds no chapter's text yet, keys would be replaced by the text.
        readOnly={shownId === undefined}
        onChangeText={(text, compositionLength) => {
          typingStats.reportText(text, compositionLength);
          session.reportText(text, compositionLength);
        }}
        onChangeUndoStatus={emitUndoStatus}
        onKeyCommand={() => void session.save()}
        onFocus={() => {
          typingStats.onFocus();
          emitFocused();
        }}
        onBlur={() => {
          typingStats.onBlur();
          emitBlurred();
        }}
      />
      <PunctuationBar />
      <TypingStatsPanel ref={typingStats.panel} />
      <FocusModeFab />
    </View>
  );
}

const styles = StyleSheet.create({
  // The punctuation bar waits below the bottom edge until a keyboard lifts it.
  column: { flex: 1, overflow: 'hidden' },
});
