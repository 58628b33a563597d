// The books in the trash, most recently trashed first. Restoring and deleting for good happen in
// the cover's right-click menu; the grid follows through its query.
import { useMemo } from 'react';
import { StyleSheet, View } from 'react-native';
import { BookRepository } from '../../data';
import { Assets, UiKit } from '../../design';
import { toGridBookItem } from '../BookService';
import { ContextMenus } from '../actions/contextMenus';

function TrashEmpty() {
  return <UiKit.Empty message="还没有已删除的书籍哦~" />;
}

export function BookTrashScreen() {
  const colors = UiKit.useThemeColors();
  const books = BookRepository.useTrashBooks();
  const data = useMemo(() => books?.map(toGridBookItem), [books]);
  return (
    <View testID="screen-BookTrash" style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      <UiKit.GridView
        data={data}
        dragEnabled={false}
        placeholder={Assets.bookCover}
        ListEmptyComponent={TrashEmpty}
        onContextMenu={(index, x, y) => {
          const bookId = index < 0 ? undefined : data?.[index]?.uuid;
          if (bookId) ContextMenus.showTrashBookMenu({ x, y }, bookId);
        }}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1 },
});
