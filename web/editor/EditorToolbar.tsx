// The editor's header controls: on the desktop the chapter title, the save button, the toolbar
// and the window buttons; in the compact layout the toolbar alone. They never touch the editor:
// commands go out on the event bus and state comes back from the screen's reports.
import { useRef, useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { BookService } from '../books/BookService';
import { UiKit } from '../design';
import type { MenuAnchor } from '../design/pickers/Menu';
import { EventBus } from '../shell/eventBus';
import { KeyboardHelper } from '../shell/keyboardHelper';
import { Router } from '../shell/router';
import { ChapterMenu } from './ChapterMenu';
import { chapterSideBarKey, EditorHeaderTitle } from './EditorHeaderTitle';
import { EditorSheets } from './editorSheets';
import { useSinglePress } from './singlePress';
import { toolbarActions, useToolbarState, type ToolbarAction, type UndoStatus } from './toolbarState';
import { WindowButtons } from './WindowButtons';

type Measurable = { measureInWindow(callback: (x: number, y: number, width: number, height: number) => void): void };

/** Below the category button's bottom-right corner. */
export const chapterMenuOffset = 24;

function SaveButton({ saved }: { saved: boolean }) {
  const colors = UiKit.useThemeColors();
  const save = useSinglePress(() => EventBus.emit('save'));
  return (
    <UiKit.Button
      text={saved ? '已保存' : '等待保存'}
      disabled={saved}
      hoverEnabled={!saved}
      containerColor={colors.background.secondary}
      disabledContainerColor={colors.background.secondary}
      textColor={colors.text.primary}
      disabledTextColor={colors.text.primary}
      hoverColor={colors.semantic.brandSubtle}
      containerStyle={styles.save}
      labelStyle={UiKit.textStyles['font13-medium']}
      onPress={save}
    />
  );
}

const icons: Record<ToolbarAction, string> = {
  undo: 'quarn-undo',
  redo: 'quarn-redo',
  format: 'quarn-typesetting',
  chapter: 'quarn-chapter',
  focusMode: 'quarn-focus-mode',
  category: 'quarn-category',
  more: 'quarn-more',
  share: 'quarn-share',
};

function isDisabled(action: ToolbarAction, undoStatus: UndoStatus | undefined): boolean {
  if (action === 'undo') return !undoStatus?.canUndo;
  if (action === 'redo') return !undoStatus?.canRedo;
  return false;
}

export function EditorToolbar() {
  const { bookId, chapterId } = Router.useEditorRoute();
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const { undoStatus, editorFocused, saved } = useToolbarState(chapterId);
  const [menuAnchor, setMenuAnchor] = useState<MenuAnchor>();
  const categoryButton = useRef<Measurable>(null);

  const openChapterMenu = () =>
    categoryButton.current?.measureInWindow((x, y, width, height) => setMenuAnchor({ x: x + width, y: y + height + chapterMenuOffset }));

  const press: Record<ToolbarAction, () => void> = {
    undo: () => EventBus.emit('undo'),
    redo: () => EventBus.emit('redo'),
    format: () => EventBus.emit('format'),
    chapter: desktop
      ? () => UiKit.SideBar.toggleSideBarVisible(chapterSideBarKey)
      : () => void KeyboardHelper.dismiss().then(Router.openFloatChapter),
    focusMode: BookService.toggleEditorFocusMode,
    category: openChapterMenu,
    more: () => void KeyboardHelper.dismiss().then(() => EditorSheets.openEditorMore(chapterId)),
    share: () => chapterId && EditorSheets.openShareChapter(chapterId),
  };

  return (
    <View style={styles.row} testID="editor-toolbar">
      {desktop && <EditorHeaderTitle bookId={bookId} chapterId={chapterId} />}
      {desktop && chapterId && <SaveButton saved={saved} />}
      {toolbarActions({ desktop, hasChapter: !!chapterId, editorFocused }).map((action) => {
        const disabled = isDisabled(action, undoStatus);
        return (
          <UiKit.IconButton
            key={action}
            ref={action === 'category' ? categoryButton : undefined}
            testID={`editor-toolbar-${action}`}
            icon={icons[action]}
            iconSize="small"
            iconColor={disabled ? colors.text.disabled : colors.text.primary}
            hoverEnabled={!disabled}
            disabled={disabled}
            style={styles.action}
            onPress={press[action]}
          />
        );
      })}
      {chapterId && <ChapterMenu chapterId={chapterId} anchor={menuAnchor} onDismiss={() => setMenuAnchor(undefined)} />}
      <WindowButtons />
    </View>
  );
}

/** The header-right renderer of the editor's headers (desktop book modal, compact editor route). */
export const EditorHeaderRight = () => <EditorToolbar />;

const styles = StyleSheet.create({
  row: { flex: 1, flexDirection: 'row', alignItems: 'center', justifyContent: 'flex-end' },
  save: { width: 80, minWidth: 80, height: 36, marginRight: 6 },
  action: { marginHorizontal: 6 },
});
