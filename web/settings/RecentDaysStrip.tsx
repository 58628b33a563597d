// The last 31 days of writing as a strip of day cells: the oldest at the left, today at the right,
// and a button beyond today that opens the writing calendar. It opens scrolled to its right end.
import dayjs from 'dayjs';
import { useRef, useState } from 'react';
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';
import { StatisticsHooks, type DayStatistics } from '../data';
import { Router } from '../shell/router';

const weekdays = ['日', '一', '二', '三', '四', '五', '六'];

/** Fixed once: a screen left open past midnight keeps its days. */
function useRecentRange() {
  const [range] = useState(() => ({ start: dayjs().subtract(30, 'day').startOf('day'), end: dayjs().endOf('day') }));
  return range;
}

function DayCell({ item }: { item: DayStatistics }) {
  const colors = UiKit.useThemeColors();
  const day = dayjs(item.day);
  return (
    <View style={styles.cell} testID="recent-day">
      <View style={[styles.part, styles.weekday]}>
        <Text numberOfLines={1} style={[UiKit.textStyles.font13, { color: colors.text.primary }]}>
          {weekdays[day.day()]}
        </Text>
      </View>
      <View style={styles.part}>
        <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], { color: colors.text.primary }]}>
          {day.date()}
        </Text>
      </View>
      <View style={styles.part}>
        <Text
          numberOfLines={1}
          style={[UiKit.textStyles['font11-semibold'], { color: item.count > 0 ? colors.semantic.brand : colors.text.gray }]}
        >
          {item.count}
        </Text>
      </View>
    </View>
  );
}

function CalendarButton() {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.calendar, { borderLeftColor: colors.border.primary }]}>
      <UiKit.IconButton icon="chevron-right" size={25} hoverEnabled containerColor="transparent" onPress={Router.openCalendar} />
    </View>
  );
}

export function RecentDaysStrip() {
  const colors = UiKit.useThemeColors();
  const days = StatisticsHooks.useDataByDate(useRecentRange());
  const scroller = useRef<{ scrollToEnd(options: { animated: boolean }): void }>(null);
  // Oldest first from the left, so the strip opens at its right end: today and the calendar button.
  return (
    <View style={[styles.strip, { backgroundColor: colors.background.primary }]} testID="recent-days">
      <ScrollView
        ref={scroller}
        horizontal
        showsHorizontalScrollIndicator={false}
        onContentSizeChange={() => scroller.current?.scrollToEnd({ animated: false })}
      >
        {days.map((item) => (
          <DayCell key={item.day} item={item} />
        ))}
        <CalendarButton />
      </ScrollView>
      <View pointerEvents="none" style={styles.fade}>
        <UiKit.HorizontalGradient color={colors.background.secondary} />
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  strip: { marginTop: 15, height: 90, borderRadius: 10, overflow: 'hidden' },
  cell: { width: 50, height: '100%', paddingVertical: 6 },
  part: { flex: 3, alignItems: 'center', justifyContent: 'center' },
  weekday: { flex: 4 },
  calendar: {
    width: 45,
    marginVertical: 10,
    borderLeftWidth: StyleSheet.hairlineWidth,
    alignItems: 'center',
    justifyContent: 'center',
  },
  fade: { position: 'absolute', left: 0, top: 0, width: 100, height: 90 },
});
