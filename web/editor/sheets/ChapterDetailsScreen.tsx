// The chapter details "详细信息": name, word count and the times the chapter was created and last
// edited, as the database holds them now.
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { ChapterRepository } from '../../data';
import { UiKit } from '../../design';
import { BottomSheetFrame } from '../../shell/dialogs/BottomSheetFrame';
import { SheetHeader } from '../../shell/dialogs/SheetHeader';
import { Navigation } from '../../shell/navigation';
import { Utils } from '../../shell/utils';

export interface ChapterDetailsParams {
  chapterId?: string;
}

function DetailRow({ title, value }: { title: string; value: string }) {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.row, { borderBottomColor: colors.border.primary }]}>
      <Text style={[UiKit.textStyles['font12-semibold'], styles.line, { color: colors.text.secondary }]}>{title}</Text>
      <Text style={[UiKit.textStyles['font13-semibold'], styles.line, { color: colors.text.primary }]}>{value}</Text>
    </View>
  );
}

export function ChapterDetailsScreen() {
  const { chapterId } = (Navigation.useRoute().params ?? {}) as ChapterDetailsParams;
  const colors = UiKit.useThemeColors();
  const chapter = ChapterRepository.useChapterById(chapterId);
  // Until the record is read, the times stay blank rather than showing the present moment.
  const date = (time: Date | number | undefined) => (time === undefined ? '' : Utils.formatDate(time));

  return (
    <BottomSheetFrame>
      <View testID="screen-ChapterDetails" style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <SheetHeader title="详细信息" close style={[styles.header, { borderBottomColor: colors.border.primary }]} />
        <ScrollView bounces={false} contentContainerStyle={styles.content}>
          <DetailRow title="章节名称" value={chapter?.name ?? ''} />
          <DetailRow title="字数统计" value={`${chapter?.count ?? 0}字`} />
          <DetailRow title="创建时间" value={date(chapter?.createdAt)} />
          <DetailRow title="最新编辑" value={date(chapter?.updatedAt)} />
        </ScrollView>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 20, overflow: 'hidden' },
  header: { borderBottomWidth: StyleSheet.hairlineWidth },
  content: { paddingBottom: 30 },
  // A long chapter name wraps and makes its row taller instead of crowding the rows around it.
  row: { minHeight: 70, paddingHorizontal: 16, paddingVertical: 10, justifyContent: 'center', borderBottomWidth: StyleSheet.hairlineWidth },
  line: { lineHeight: 25 },
});
