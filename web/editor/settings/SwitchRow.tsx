// A labelled switch: the label at the left, the kit's switch at the right, a hairline below.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';

export interface SwitchRowProps {
  label: string;
  value: boolean;
  /** Default true; false keeps the line's room but draws it transparent. */
  showDivider?: boolean;
  onChange: (value: boolean) => void;
}

export function SwitchRow({ label, value, showDivider = true, onChange }: SwitchRowProps) {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.row, { borderBottomColor: showDivider ? colors.border.primary : 'transparent' }]}>
      <Text style={[UiKit.textStyles['font13-medium'], { color: colors.text.primary }]}>{label}</Text>
      <UiKit.Switch value={value} onChange={(event) => onChange(event.nativeEvent.value)} />
    </View>
  );
}

const styles = StyleSheet.create({
  row: {
    height: 60,
    flexDirection: 'row',
    alignItems: 'center',
    justifyContent: 'space-between',
    borderBottomWidth: StyleSheet.hairlineWidth,
  },
});
