// The selected day's characters, and its App and PC characters and typing time.
import { StyleSheet, Text, View } from 'react-native';
import { StatisticsHooks } from '../../data';
import { UiKit } from '../../design';

export interface CalendarDayInfoProps {
  count: number;
  appCount: number;
  pcCount: number;
  /** Seconds. */
  appTime: number;
  /** Seconds. */
  pcTime: number;
}

const duration = StatisticsHooks.handleCodeTimeShow;

export function CalendarDayInfo({ count, appCount, pcCount, appTime, pcTime }: CalendarDayInfoProps) {
  const colors = UiKit.useThemeColors();
  const line = [UiKit.textStyles['font12-medium'], styles.line, { color: colors.text.secondary }];
  return (
    <View testID="calendar-day-info">
      <Text style={[UiKit.textStyles['font13-medium'], styles.total, { color: colors.text.secondary }]}>
        当日<Text style={[UiKit.textStyles.font20, { color: colors.text.primary }]}> {count} </Text>字
      </Text>
      {count === 0 ? (
        <Text style={line}>APP与PC均未码字</Text>
      ) : (
        <>
          <Text style={[line, styles.first]}>{`APP端码字 ${appCount} 字，码字时长 ${duration(appTime)}`}</Text>
          <Text style={line}>{`PC端码字 ${pcCount} 字，码字时长 ${duration(pcTime)}`}</Text>
        </>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  total: { marginVertical: 16, lineHeight: 20 },
  line: { lineHeight: 16 },
  first: { marginBottom: 10 },
});
