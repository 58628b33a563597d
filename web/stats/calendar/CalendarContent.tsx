// The calendar with the selected day's figures: beside it on the desktop, under it otherwise.
import dayjs from 'dayjs';
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { StatisticsHooks } from '../../data';
import { UiKit } from '../../design';
import { dottedDate } from '../figures';
import { CalendarDayInfo } from './CalendarDayInfo';
import { WritingCalendar } from './WritingCalendar';

function CompactCalendarView() {
  const colors = UiKit.useThemeColors();
  const { selectedDate, setSelectedDate, data } = StatisticsHooks.useCalendarData();
  return (
    <ScrollView testID="compact-calendar">
      <WritingCalendar
        style={styles.compactFrame}
        headerStyle={styles.compactHeader}
        calendarStyle={styles.compactGrid}
        selectedDate={selectedDate.toDate()}
        onSelectedDate={(date) => setSelectedDate(dayjs(date))}
      />
      <View style={[styles.info, { borderTopColor: colors.border.primary }]}>
        <Text testID="calendar-selected-day" style={[UiKit.textStyles['font13-medium'], { color: colors.text.primary }]}>
          {dottedDate(selectedDate)}
        </Text>
        <View style={styles.infoRow}>
          <View style={styles.dotColumn}>
            <View style={[styles.dot, { backgroundColor: data.count > 0 ? colors.semantic.brand : colors.semantic.error }]} />
          </View>
          <CalendarDayInfo {...data} />
        </View>
      </View>
    </ScrollView>
  );
}

function DesktopCalendarView() {
  const colors = UiKit.useThemeColors();
  const { selectedDate, setSelectedDate, accentUnwrittenDate, setAccentUnwrittenDate, data } = StatisticsHooks.useCalendarData();
  const card = [styles.card, { borderColor: colors.border.primary }];
  return (
    <View testID="desktop-calendar" style={styles.desktop}>
      <WritingCalendar
        style={styles.fill}
        headerStyle={styles.desktopHeader}
        selectedDate={selectedDate.toDate()}
        onSelectedDate={(date) => setSelectedDate(dayjs(date))}
      />
      <View style={styles.side}>
        <View style={card}>
          <View style={[styles.ring, { backgroundColor: data.count > 0 ? colors.semantic.brand : colors.semantic.error }]}>
            <View style={[styles.ringDot, { backgroundColor: colors.text.inverse }]} />
          </View>
          <Text testID="calendar-selected-day" style={[UiKit.textStyles['font12-medium'], { color: colors.text.secondary }]}>
            {dottedDate(selectedDate)}
          </Text>
          <CalendarDayInfo {...data} />
        </View>
        <View style={[card, styles.control]}>
          <Text style={[UiKit.textStyles['font12-medium'], { color: colors.text.secondary }]}>突出未码字日期</Text>
          <UiKit.Switch
            value={accentUnwrittenDate === true}
            size={{ width: 28, height: 16 }}
            onChange={(event) => setAccentUnwrittenDate(event.nativeEvent.value)}
          />
        </View>
      </View>
    </View>
  );
}

export function CalendarContent() {
  return UiKit.useDesktopStyle() ? <DesktopCalendarView /> : <CompactCalendarView />;
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  compactFrame: { borderWidth: 0, marginHorizontal: 12 },
  compactHeader: { paddingLeft: 4, paddingRight: 0, marginBottom: 10, borderBottomWidth: 0 },
  compactGrid: { paddingHorizontal: 4 },
  info: { padding: 20, borderTopWidth: StyleSheet.hairlineWidth },
  infoRow: { flexDirection: 'row' },
  dotColumn: { width: 20, height: 30, marginVertical: 16, justifyContent: 'center' },
  dot: { width: 10, height: 10, borderRadius: 5 },
  desktop: { flex: 1, flexDirection: 'row', alignItems: 'flex-start', paddingHorizontal: 28 },
  desktopHeader: { paddingHorizontal: 12 },
  side: { width: '25%', minWidth: 160, maxWidth: 280, marginLeft: 16 },
  card: { borderWidth: StyleSheet.hairlineWidth, borderRadius: 10, padding: 16 },
  ring: { width: 26, height: 26, borderRadius: 13, marginBottom: 10, alignItems: 'center', justifyContent: 'center' },
  ringDot: { width: 13, height: 13, borderRadius: 7 },
  control: { marginTop: 16, flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between' },
});
