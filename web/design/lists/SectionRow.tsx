// A row of the side lists: the group arrow (for group rows), the name over the message, and a
// "more" button when the item has an action.
import { Pressable, StyleSheet, Text, View, type TextStyle } from 'react-native';
import { textStyles } from '../textStyles';
import { contextMenuHandler } from './ContextMenuPressable';
import { ListActions, type ListColors, type ListIcons, type ListItemData } from './listTypes';
import { TintedIcon } from './TintedIcon';

export interface SectionRowProps {
  item: ListItemData;
  index: number;
  itemHeight: number;
  colors: ListColors;
  icons: ListIcons;
  onPress?: (index: number) => void;
  onMoreActionPress?: (index: number) => void;
  onContextMenu?: (index: number, x: number, y: number) => void;
}

export function SectionRow({ item, index, itemHeight, colors, icons, onPress, onMoreActionPress, onContextMenu }: SectionRowProps) {
  const hasAction = item.action !== undefined && item.action !== ListActions.none;
  return (
    <View
      style={[styles.row, { height: itemHeight, borderBottomColor: colors.line, backgroundColor: colors.background }]}
      onContextMenu={contextMenuHandler((x, y) => onContextMenu?.(index, x, y))}
    >
      <Pressable style={styles.main} onPress={() => onPress?.(index)}>
        {/* Rows that are not groups keep the arrow's room, so names align. */}
        <View style={styles.arrow}>{item.section && <TintedIcon uri={item.unfold ? icons.down : icons.right} size={12} color={colors.icon} />}</View>
        <View style={styles.texts}>
          <View style={styles.half}>
            <Text numberOfLines={1} style={[textStyles['font13-medium'], styles.name, { color: colors.text }]}>
              {item.name}
            </Text>
          </View>
          <View style={styles.half}>
            <Text numberOfLines={1} style={[textStyles.font12, styles.message, { color: colors.textGray }]}>
              {item.message}
            </Text>
          </View>
        </View>
      </Pressable>
      {hasAction && (
        <Pressable style={styles.more} onPress={() => onMoreActionPress?.(index)} accessibilityLabel="more">
          <TintedIcon uri={icons.more} size={16} color={colors.icon} />
        </Pressable>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', alignItems: 'center', borderBottomWidth: 1, borderStyle: 'solid' },
  main: { flex: 1, alignSelf: 'stretch', flexDirection: 'row', alignItems: 'center', minWidth: 0, cursor: 'pointer' },
  arrow: { width: 12, height: 12, marginHorizontal: 16 },
  texts: { flex: 1, alignSelf: 'stretch', paddingVertical: 6, minWidth: 0 },
  half: { flex: 1, justifyContent: 'center' },
  name: { fontSize: 14, fontWeight: '500' },
  // Messages separate their parts with runs of spaces, which a one-line text would collapse.
  message: { whiteSpace: 'pre' } as unknown as TextStyle,
  more: { width: 56, height: 56, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
});
