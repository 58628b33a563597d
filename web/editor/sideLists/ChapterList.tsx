// The "章节" tab: the book's volumes as group rows with their chapters below the unfolded ones.
// Pressing a chapter switches the editor through the Router, so the Editor screen's chapter
// session saves the chapter being left before the pressed one is shown; the editor then takes the
// keyboard. A press leaves the focus where it was: keys typed into the editor just before it must
// still reach the chapter they were typed into.
import { StyleSheet, View } from 'react-native';
import { BookService } from '../../books/BookService';
import { ActionSheets } from '../../books/actions/actionSheets';
import { ContextMenus } from '../../books/actions/contextMenus';
import { InputDialogs } from '../../books/actions/inputDialogs';
import { Assets, UiKit } from '../../design';
import { Router } from '../../shell/router';
import { keepFocus } from '../keepFocus';
import { useChapterListRows } from './sideListRows';

export function ChapterList() {
  const { bookId = '', chapterId } = Router.useEditorRoute();
  const rows = useChapterListRows(bookId);

  if (!rows) return null;
  if (rows.length === 0) {
    return <UiKit.Empty message="还没有章节哦~" buttonText="新建卷" onPress={() => InputDialogs.showCreateVolume(bookId)} />;
  }
  return (
    <View style={styles.list} onMouseDown={keepFocus}>
      <UiKit.LargeList
        data={rows}
        icons={Assets.listIcons}
        selectedUuid={chapterId}
        onPress={(index) => {
          const row = rows[index];
          if (row.section) BookService.toggleUnfoldVolumeId(bookId, row.uuid);
          else Router.openEditor({ bookId, chapterId: row.uuid }, { takeFocus: true });
        }}
        onMoreActionPress={(index) => {
          const row = rows[index];
          if (row.section) ActionSheets.openVolumeMoreAction(row.uuid);
          else ActionSheets.openChapterMoreAction(row.uuid);
        }}
        onContextMenu={(index, x, y) => {
          const row = rows[index];
          if (row.section) ContextMenus.showVolumeMenu({ x, y }, row.uuid);
          else ContextMenus.showChapterMenu({ x, y }, row.uuid);
        }}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  list: { flex: 1 },
});
