// The desktop chapter menu: the open chapter's card and a grid of its actions, shown in the kit's
// popup menu under the toolbar's category button.
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { InputDialogs } from '../books/actions/inputDialogs';
import { ChapterRepository } from '../data';
import { UiKit } from '../design';
import type { MenuAnchor } from '../design/pickers/Menu';
import { chapterMenuItems } from './chapterMenuItems';

/** A press first closes the menu; its action runs once the menu has gone. */
export const chapterMenuActionDelayMs = 200;

function MenuItem({ label, icon, onPress }: { label: string; icon: string; onPress: () => void }) {
  const colors = UiKit.useThemeColors();
  return (
    <Pressable accessibilityRole="button" aria-label={label} onPress={onPress} style={styles.item}>
      {({ hovered }: { hovered?: boolean }) => (
        <>
          <View style={[styles.iconBox, { backgroundColor: hovered ? colors.semantic.brandSubtle : colors.background.secondary }]}>
            <UiKit.Icon icon={icon} size={26} color={colors.text.primary} />
          </View>
          <Text style={[UiKit.textStyles['font11-medium'], styles.label, { color: colors.text.secondary }]}>{label}</Text>
        </>
      )}
    </Pressable>
  );
}

function ChapterMenuContent({ chapterId, close }: { chapterId: string; close: () => void }) {
  const colors = UiKit.useThemeColors();
  const chapter = ChapterRepository.useChapterById(chapterId);
  const pressed = (action: (chapterId: string) => unknown) => () => {
    close();
    setTimeout(() => void action(chapterId), chapterMenuActionDelayMs);
  };
  return (
    <View style={[styles.column, { backgroundColor: colors.background.primary }]} testID="chapter-menu">
      <UiKit.SheetHeaderCard icon="quarn-chapter-fill" name={chapter?.name} count={chapter?.count} onPress={pressed(InputDialogs.showRenameChapter)} />
      <View style={styles.grid}>
        {chapterMenuItems.map((item) => (
          <MenuItem key={item.label} label={item.label} icon={item.icon} onPress={pressed(item.action)} />
        ))}
      </View>
    </View>
  );
}

export function ChapterMenu({ chapterId, anchor, onDismiss }: { chapterId: string; anchor?: MenuAnchor; onDismiss: () => void }) {
  const { colors } = UiKit.useTheme();
  return (
    <UiKit.Menu anchor={anchor} onDismiss={onDismiss} contentStyle={[styles.content, { boxShadow: colors.shadow.primary } as never]}>
      <ChapterMenuContent chapterId={chapterId} close={onDismiss} />
    </UiKit.Menu>
  );
}

const itemSize = 68;
const styles = StyleSheet.create({
  content: { borderRadius: 10, overflow: 'hidden', paddingVertical: 0, backgroundColor: 'transparent' },
  column: { width: 284 },
  grid: { flexDirection: 'row', flexWrap: 'wrap', paddingHorizontal: 6, marginTop: 5, marginBottom: 12 },
  item: { width: itemSize, alignItems: 'center', marginVertical: 12, cursor: 'pointer' },
  iconBox: { width: 48, height: 48, borderRadius: 10, alignItems: 'center', justifyContent: 'center' },
  label: { marginTop: 8 },
});
