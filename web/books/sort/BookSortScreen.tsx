// Reordering the shelf: the covers are dragged into place and every book whose position changed
// gets its new sort in one write; the shelf follows through its own query.
import { arrayMove } from '@dnd-kit/sortable';
import { StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { BookRepository, buildSortMap } from '../../data';
import { Assets, UiKit } from '../../design';
import { FailureTexts, runReported } from '../../shell/dialogs/reported';
import { BookService, type GridBookItem } from '../BookService';
import { SortTipBar } from './SortTipBar';

/** Writes the order the drop made: the item at `from` moved to `to`. */
export function saveBookOrder(books: readonly GridBookItem[], from: number, to: number): Promise<void> {
  return runReported(() => BookRepository.updateBooksSort(buildSortMap(arrayMove([...books], from, to))), FailureTexts.save);
}

export function BookSortScreen() {
  const colors = UiKit.useThemeColors();
  const bottom = useSafeAreaInsets().bottom;
  const books = BookService.useGridBookData();
  return (
    <View testID="screen-BookSort" style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      <SortTipBar />
      <UiKit.GridView
        data={books}
        dragEnabled
        placeholder={Assets.bookCover}
        bottomInset={bottom + 18}
        onDragCompleted={(from, to) => books && void saveBookOrder(books, from, to)}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1 },
});
