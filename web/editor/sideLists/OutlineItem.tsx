// One outline as a card-like row: its name and the start of its text, or all of it while selected.
import { StyleSheet, Text, View } from 'react-native';
import { ActionSheets } from '../../books/actions/actionSheets';
import { ContextMenus } from '../../books/actions/contextMenus';
import { UiKit } from '../../design';

export interface OutlineItemProps {
  item: { id: string; name: string; content: string | null };
  /** Given (true or false) beside the editor, where the row has a "more" button; absent in the trash. */
  selected?: boolean;
  onPress?: () => void;
}

export function OutlineItem({ item, selected, onPress }: OutlineItemProps) {
  const colors = UiKit.useThemeColors();
  return (
    <UiKit.ContextMenuPressable
      testID={`outline-${item.id}`}
      aria-selected={selected === true}
      onPress={onPress}
      onContextMenu={(x, y) =>
        selected === undefined ? ContextMenus.showTrashOutlineMenu({ x, y }, item.id) : ContextMenus.showOutlineItemMenu({ x, y }, item.id)
      }
      style={[
        styles.row,
        { borderBottomColor: colors.border.primary },
        selected && { backgroundColor: colors.semantic.brandSubtle },
      ]}
    >
      <View style={styles.title}>
        <Text numberOfLines={1} style={[UiKit.textStyles['font15-medium'], styles.name, { color: colors.text.primary }]}>
          {item.name}
        </Text>
        {selected !== undefined && (
          <UiKit.IconButton icon="more_line" iconSize={16} containerColor="transparent" hoverEnabled onPress={() => ActionSheets.openBookOutlineItemMoreAction(item.id)} />
        )}
      </View>
      <Text
        numberOfLines={selected ? undefined : 3}
        style={[UiKit.textStyles['font12-medium'], styles.content, { color: colors.text.primary }]}
      >
        {item.content}
      </Text>
    </UiKit.ContextMenuPressable>
  );
}

const styles = StyleSheet.create({
  row: {
    minHeight: 100,
    paddingLeft: 16,
    paddingRight: 6,
    paddingTop: 6,
    paddingBottom: 12,
    borderBottomWidth: StyleSheet.hairlineWidth,
  },
  title: { flexDirection: 'row', alignItems: 'center', minHeight: 36 },
  name: { flex: 1 },
  content: { lineHeight: 17, marginRight: 10, marginTop: 3 },
});
