// The selected day's figures under a chart, with the day in a badge of the chart's colour.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';

export interface DayInfoBoxProps {
  day: string;
  backgroundColor: string;
  info: string;
}

export function DayInfoBox({ day, backgroundColor, info }: DayInfoBoxProps) {
  const colors = UiKit.useThemeColors();
  return (
    <View testID="day-info" style={[styles.box, { backgroundColor: colors.background.secondary }]}>
      <View style={[styles.badge, { backgroundColor }]}>
        <Text style={[UiKit.textStyles['font11-medium'], { color: colors.text.inverse }]}>{day}</Text>
      </View>
      <Text style={[UiKit.textStyles['font12-medium'], styles.info, { color: colors.text.primary }]}>{info}</Text>
    </View>
  );
}

const styles = StyleSheet.create({
  box: { paddingVertical: 20, paddingHorizontal: 16, borderRadius: 8, marginTop: 20 },
  badge: { position: 'absolute', top: -12, left: 0, width: 50, height: 24, borderRadius: 5, alignItems: 'center', justifyContent: 'center' },
  info: { lineHeight: 18 },
});
