// The title row of the statistics panels and charts, with a toggle at the right when a choice is given.
import { StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';
import { StatisticsPeriod } from '../../data';
import { UiKit } from '../../design';

export interface ToggleEntry {
  label: string;
  value: number;
}

export const periodToggle: ToggleEntry[] = [
  { label: '本周', value: StatisticsPeriod.week },
  { label: '本月', value: StatisticsPeriod.month },
];

export interface SectionHeaderProps {
  style?: StyleProp<ViewStyle>;
  title: string;
  values?: readonly ToggleEntry[];
  /** The selected value; without one there is no toggle. */
  type?: number;
  onChange?: (value: number) => void;
}

export function SectionHeader({ style, title, values = periodToggle, type, onChange }: SectionHeaderProps) {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.row, style]}>
      <Text style={[UiKit.textStyles['font13-semibold'], { color: colors.text.primary }]}>{title}</Text>
      {type !== undefined && <UiKit.ToggleButton data={[...values]} value={type} onValueChange={(value) => onChange?.(value)} />}
    </View>
  );
}

const styles = StyleSheet.create({
  row: { height: 40, flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between' },
});
