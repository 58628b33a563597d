// The batch screen's bar: select or clear everything, move the selection, trash it.
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../../design';

export interface BatchActionBarProps {
  /** Nothing is selected. */
  disabled: boolean;
  isSelectedAll: boolean;
  /** 0: select all or none, 1: move, 2: trash. */
  onPress: (index: 0 | 1 | 2) => void;
}

interface BatchActionItemProps {
  icon: string;
  label: string;
  color: string;
  disabled?: boolean;
  onPress: () => void;
}

function BatchActionItem({ icon, label, color, disabled, onPress }: BatchActionItemProps) {
  return (
    <View style={styles.third}>
      <Pressable style={styles.item} disabled={disabled} onPress={onPress} accessibilityRole="button" aria-disabled={disabled}>
        <UiKit.Icon icon={icon} size={23} color={color} />
        <Text style={[UiKit.textStyles['font12-medium'], styles.label, { color }]}>{label}</Text>
      </Pressable>
    </View>
  );
}

export function BatchActionBar({ disabled, isSelectedAll, onPress }: BatchActionBarProps) {
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  return (
    <View style={[styles.bar, { marginBottom: bottom }]} testID="batch-action-bar">
      <BatchActionItem
        icon={isSelectedAll ? 'action_select_all_s' : 'action_select_all_n'}
        label={isSelectedAll ? '取消全选' : '全选'}
        color={isSelectedAll ? colors.semantic.brand : colors.text.primary}
        onPress={() => onPress(0)}
      />
      <BatchActionItem
        icon="folder_move"
        label="移动"
        color={disabled ? colors.text.disabled : colors.text.primary}
        disabled={disabled}
        onPress={() => onPress(1)}
      />
      <BatchActionItem
        icon="action_trash"
        label="删除"
        color={disabled ? colors.text.disabled : colors.semantic.error}
        disabled={disabled}
        onPress={() => onPress(2)}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  bar: { height: 70, flexDirection: 'row', paddingHorizontal: 16 },
  third: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  item: { width: 60, height: 60, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
  label: { marginTop: 4, textAlign: 'center' },
});
