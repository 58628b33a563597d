// One row of the batch screen: the fold arrow (volumes only; chapters keep its room), the name over
// its figures, and the check box at the right. An empty volume's box cannot be checked.
import { Pressable, StyleSheet, Text, View, type TextStyle } from 'react-native';
import { UiKit } from '../../design';
import type { BatchRowData } from './batchRows';

export interface BatchRowProps {
  item: BatchRowData;
  isSelected: boolean;
  onPress: () => void;
  onSelect: () => void;
}

export function BatchRow({ item, isSelected, onPress, onSelect }: BatchRowProps) {
  const colors = UiKit.useThemeColors();
  const empty = item.section === true && item.uuids.length === 0;
  const boxColor = empty ? colors.text.disabled : isSelected ? colors.semantic.brand : colors.text.secondary;
  return (
    <View style={[styles.row, { borderBottomColor: colors.border.primary }]} testID={`batch-row-${item.uuid}`} aria-selected={isSelected}>
      <Pressable style={styles.main} onPress={onPress}>
        <View style={styles.arrow}>
          <UiKit.Icon icon={item.unfold ? 'arrow_down' : 'arrow_right'} size={12} color={item.section ? colors.text.primary : 'transparent'} />
        </View>
        <View style={styles.texts}>
          <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], styles.name, { color: colors.text.primary }]}>
            {item.name}
          </Text>
          <Text numberOfLines={1} style={[UiKit.textStyles.font12, styles.message, { color: colors.text.secondary }]}>
            {item.message}
          </Text>
        </View>
      </Pressable>
      <UiKit.IconButton
        testID={`batch-box-${item.uuid}`}
        icon={isSelected ? 'multiple-choice-s' : 'multiple-choice-n'}
        iconSize={16}
        iconColor={boxColor}
        containerColor="transparent"
        disabled={empty}
        onPress={onSelect}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  row: { height: 65, flexDirection: 'row', alignItems: 'center', borderBottomWidth: StyleSheet.hairlineWidth, paddingRight: 10 },
  main: { flex: 1, alignSelf: 'stretch', flexDirection: 'row', alignItems: 'center', minWidth: 0, cursor: 'pointer' },
  arrow: { padding: 16 },
  texts: { flex: 1, minWidth: 0 },
  name: { lineHeight: 20 },
  // The figures are separated by runs of spaces, which a one-line text would collapse.
  message: { lineHeight: 17, marginTop: 6, whiteSpace: 'pre' } as unknown as TextStyle,
});
