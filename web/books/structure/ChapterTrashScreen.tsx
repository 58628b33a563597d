// The chapter recycle bin: the volumes holding trashed chapters, each with their number and words,
// unfolding to those chapters. Volumes and chapters are restored or deleted for good from their
// "more" sheet or right-click menu.
import { StyleSheet, View } from 'react-native';
import { Assets, UiKit } from '../../design';
import { Router } from '../../shell/router';
import { BookService } from '../BookService';
import { ActionSheets } from '../actions/actionSheets';
import { ContextMenus } from '../actions/contextMenus';
import { trashScope, useChapterTrashRows } from './chapterTrashRows';
import { useRouteParams } from './routeParams';

export function ChapterTrashScreen() {
  const { bookId = '' } = useRouteParams<{ bookId: string }>();
  const rows = useChapterTrashRows(bookId);
  /** A row event handled by the kind of row it came from. */
  const byKind = (onVolume: (id: string) => unknown, onChapter: (id: string) => unknown) => (index: number) => {
    const row = rows?.[index];
    if (row) void (row.section ? onVolume : onChapter)(row.uuid);
  };
  return (
    <View style={styles.fill} testID="screen-ChapterTrash">
      <UiKit.LargeList
        data={rows}
        icons={Assets.listIcons}
        ListEmptyComponent={<UiKit.Empty message="还没有已删除的章节哦~" />}
        onPress={byKind(
          (volumeId) => BookService.toggleUnfoldVolumeId(bookId, volumeId, trashScope),
          (chapterId) => Router.openChapterTrashDetail({ chapterId }),
        )}
        onMoreActionPress={byKind(ActionSheets.openTrashVolumeMoreAction, ActionSheets.openTrashChapterMoreAction)}
        onContextMenu={(index, x, y) =>
          byKind(
            (volumeId) => ContextMenus.showTrashVolumeMenu({ x, y }, volumeId),
            (chapterId) => ContextMenus.showTrashChapterMenu({ x, y }, chapterId),
          )(index)
        }
      />
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
