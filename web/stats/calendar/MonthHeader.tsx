// The calendar's month title with the buttons to the previous and the next month.
import type { Dayjs } from 'dayjs';
import { StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';
import { UiKit } from '../../design';
import { monthTitle } from './calendarDays';

export interface MonthHeaderProps {
  style?: StyleProp<ViewStyle>;
  month: Dayjs;
  onPreviousMonth: () => void;
  onNextMonth: () => void;
}

export function MonthHeader({ style, month, onPreviousMonth, onNextMonth }: MonthHeaderProps) {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.row, { borderBottomColor: colors.border.primary }, style]}>
      <Text testID="calendar-month" style={[UiKit.textStyles['font28-bold'], styles.title, { color: colors.text.primary }]}>
        {monthTitle(month)}
      </Text>
      <UiKit.IconButton testID="calendar-previous" icon="chevron-right" hoverEnabled style={styles.previous} onPress={onPreviousMonth} />
      <UiKit.IconButton testID="calendar-next" icon="chevron-right" hoverEnabled onPress={onNextMonth} />
    </View>
  );
}

const styles = StyleSheet.create({
  row: {
    flexDirection: 'row',
    alignItems: 'center',
    paddingVertical: 12,
    marginHorizontal: 4,
    borderBottomWidth: StyleSheet.hairlineWidth,
  },
  title: { flex: 1 },
  previous: { marginRight: 12, transform: [{ scaleX: -1 }] },
});
