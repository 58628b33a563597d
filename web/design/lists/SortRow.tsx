// A row of a list being sorted: the name and the drag handle. The row is a sortable element; while
// it is dragged it stays invisible in place and its copy, in a shadowed box, follows the pointer.
import { useSortable } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import { StyleSheet, Text, View } from 'react-native';
import { textStyles } from '../textStyles';
import type { ListColors, ListIcons, ListItemData } from './listTypes';
import { TintedIcon } from './TintedIcon';

export interface SortRowProps {
  item: ListItemData;
  itemHeight: number;
  colors: ListColors;
  icons: ListIcons;
}

function SortRowFace({ item, itemHeight, colors, icons, bottomLine }: SortRowProps & { bottomLine: boolean }) {
  return (
    <View style={[styles.row, { height: itemHeight, backgroundColor: colors.background }, bottomLine && { borderBottomWidth: 1, borderBottomColor: colors.line }]}>
      <Text numberOfLines={1} style={[textStyles['font13-medium'], styles.name, { color: colors.text }]}>
        {item.name}
      </Text>
      <View style={styles.handle}>
        <TintedIcon uri={icons.menu} size={16} color={colors.icon} />
      </View>
    </View>
  );
}

export function SortRow(props: SortRowProps) {
  const { setNodeRef, attributes, listeners, transform, transition, isDragging } = useSortable({ id: props.item.uuid });
  return (
    <div
      ref={setNodeRef}
      {...attributes}
      {...listeners}
      style={{ cursor: 'grab', opacity: isDragging ? 0 : 1, transform: CSS.Translate.toString(transform), transition }}
    >
      <SortRowFace {...props} bottomLine />
    </div>
  );
}

export function DraggedSortRow(props: SortRowProps) {
  return (
    <div style={{ boxShadow: props.colors.shadow, cursor: 'grabbing' }}>
      <SortRowFace {...props} bottomLine={false} />
    </div>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', alignItems: 'center', borderStyle: 'solid' },
  name: { flex: 1, marginLeft: 25, fontSize: 14, fontWeight: '500' },
  handle: { marginLeft: 16, marginRight: 20 },
});
