// Who is writing, today's date, and today's characters and typing time.
import dayjs from 'dayjs';
import { useState } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { useCurrentUserInfo } from '../../account/loginState';
import { DAY_FORMAT, StatisticsHooks, StatisticsRepository } from '../../data';
import { Assets, UiKit } from '../../design';
import { longDate } from '../figures';

export function TodayCard({ isDesktopStyle }: { isDesktopStyle: boolean }) {
  const colors = UiKit.useThemeColors();
  const user = useCurrentUserInfo();
  // The day is fixed for the card's life: a page left open past midnight keeps summing that day.
  const [today] = useState(() => dayjs().format(DAY_FORMAT));
  const rows = StatisticsRepository.useStatisticsByDay(today);
  const { count, time } = StatisticsHooks.useCalendarSumData(rows);
  const figure = [UiKit.textStyles['font15-semibold'], { color: colors.text.primary }];
  return (
    <View
      testID="today-card"
      style={[styles.card, isDesktopStyle && { borderWidth: StyleSheet.hairlineWidth, borderColor: colors.border.primary }]}
    >
      <View style={styles.top}>
        {!isDesktopStyle && (
          <View style={[styles.avatar, { borderColor: colors.border.primary }]}>
            <UiKit.FastImage source={{ uri: user?.avatar || undefined }} placeholder={Assets.logo} style={styles.fill} />
          </View>
        )}
        <View style={styles.names}>
          <Text numberOfLines={1} style={[UiKit.textStyles['font17-semibold'], styles.name, { color: colors.text.primary }]}>
            {user?.nickName || '未登录'}
          </Text>
          <Text style={[UiKit.textStyles['font12-medium'], styles.date, { color: colors.text.secondary }]}>{longDate(new Date())}</Text>
        </View>
      </View>
      <Text style={[UiKit.textStyles['font13-medium'], styles.line, { color: colors.text.secondary }]}>
        今日<Text style={figure}> {count} </Text>字，码字<Text style={figure}> {StatisticsHooks.handleCodeTimeShow(time)} </Text>
      </Text>
    </View>
  );
}

const styles = StyleSheet.create({
  card: { padding: 16, paddingBottom: 10, borderRadius: 8 },
  top: { flexDirection: 'row', alignItems: 'center', marginBottom: 20 },
  avatar: { width: 52, height: 52, borderRadius: 26, borderWidth: StyleSheet.hairlineWidth, marginRight: 10, overflow: 'hidden' },
  fill: { width: '100%', height: '100%' },
  names: { flex: 1 },
  name: { lineHeight: 25 },
  date: { marginTop: 5 },
  line: { lineHeight: 28 },
});
