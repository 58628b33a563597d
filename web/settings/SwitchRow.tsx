// A labelled switch on a row of its own, with a hairline below unless told otherwise.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';

export interface SwitchRowProps {
  label: string;
  value: boolean;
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
    justifyContent: 'space-between',
    alignItems: 'center',
    borderBottomWidth: StyleSheet.hairlineWidth,
  },
});
