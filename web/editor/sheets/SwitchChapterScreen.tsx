// The table of contents "切换章节": the book of the given chapter, volume by volume, with the
// chapters of the volumes unfolded here. Its fold state is its own, so unfolding a volume here
// leaves the side list as the writer left it. Picking a chapter hands it to the opener, which
// closes the sheet.
import { useEffect, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';
import { BookService } from '../../books/BookService';
import { findBookIdByChapterId } from '../../data';
import { UiKit, type ListItemData } from '../../design';
import { BottomSheetFrame } from '../../shell/dialogs/BottomSheetFrame';
import { useDialogAction } from '../../shell/dialogs/dialogAction';
import { SheetHeader } from '../../shell/dialogs/SheetHeader';
import { Navigation } from '../../shell/navigation';
import { switchChapterScope, useSwitchChapterRows } from '../sideLists/sideListRows';

export interface SwitchChapterParams {
  chapterId?: string;
  onSelected?: (chapterId: string) => void;
}

/** The book of the chapter, once found; a chapter that is gone leaves it unknown. */
function useBookIdOfChapter(chapterId: string | undefined): string | undefined {
  const [bookId, setBookId] = useState<string>();
  useEffect(() => {
    if (!chapterId) return;
    let current = true;
    findBookIdByChapterId(chapterId).then(
      (id) => current && setBookId(id),
      () => {},
    );
    return () => {
      current = false;
    };
  }, [chapterId]);
  return bookId;
}

function ChapterRow({ row, current, onPress }: { row: ListItemData; current: boolean; onPress: () => void }) {
  const colors = UiKit.useThemeColors();
  return (
    <Pressable
      accessibilityRole="button"
      aria-selected={current}
      aria-expanded={row.section ? row.unfold : undefined}
      onPress={onPress}
      style={[styles.row, { borderBottomColor: colors.border.primary }]}
    >
      <View style={styles.arrow}>
        <UiKit.Icon icon={row.unfold ? 'arrow_down' : 'arrow_right'} size={12} color={row.section ? colors.text.primary : 'transparent'} />
      </View>
      <Text
        numberOfLines={1}
        style={[UiKit.textStyles['font13-medium'], styles.name, { color: current ? colors.semantic.brand : colors.text.primary }]}
      >
        {row.name}
      </Text>
    </Pressable>
  );
}

export function SwitchChapterScreen() {
  const { chapterId, onSelected } = (Navigation.useRoute().params ?? {}) as SwitchChapterParams;
  const colors = UiKit.useThemeColors();
  const { run } = useDialogAction();
  const bookId = useBookIdOfChapter(chapterId);
  const rows = useSwitchChapterRows(bookId);

  const press = (row: ListItemData) => {
    if (row.section) {
      if (bookId) BookService.toggleUnfoldVolumeId(bookId, row.uuid, switchChapterScope);
      return;
    }
    // One pick per sheet: a double click must not hand two chapters over.
    void run(() => {
      onSelected?.(row.uuid);
      return true;
    });
  };

  return (
    <BottomSheetFrame maxHeight={380}>
      <View testID="screen-SwitchChapter" style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <SheetHeader title="切换章节" close style={[styles.header, { borderBottomColor: colors.border.primary }]} />
        <ScrollView bounces={false}>
          {bookId &&
            rows?.map((row) => (
              <ChapterRow key={row.uuid} row={row} current={!row.section && row.uuid === chapterId} onPress={() => press(row)} />
            ))}
        </ScrollView>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, overflow: 'hidden' },
  header: { borderBottomWidth: StyleSheet.hairlineWidth },
  row: { height: 65, flexDirection: 'row', alignItems: 'center', paddingRight: 10, borderBottomWidth: StyleSheet.hairlineWidth, cursor: 'pointer' },
  arrow: { padding: 16 },
  name: { flex: 1, lineHeight: 20 },
});
