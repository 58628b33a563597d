// One month of days, marking the days with writing, today and the selected day; optionally the
// past days without writing too.
import dayjs from 'dayjs';
import { useId, useMemo, useState } from 'react';
import { StyleSheet, View, type StyleProp, type TextStyle, type ViewStyle } from 'react-native';
import { Calendar, type CalendarTheme } from '@marceloterreiro/flash-calendar';
import { StatisticsHooks, StatisticsRepository } from '../../data';
import { UiKit, type ThemePalette } from '../../design';
import { activeRanges, dayId, dayTone, monthBounds, weekDayLabel, type DayTone } from './calendarDays';
import { MonthHeader } from './MonthHeader';

export interface WritingCalendarProps {
  style?: StyleProp<ViewStyle>;
  headerStyle?: StyleProp<ViewStyle>;
  calendarStyle?: StyleProp<ViewStyle>;
  selectedDate: Date;
  /** Hears the pressed day at local midnight. */
  onSelectedDate: (date: Date) => void;
}

const dayHeight = 36;

// The calendar spreads this over its own cell style, whose `flex: 1` would stretch the circle.
const dayCell: ViewStyle = {
  width: dayHeight,
  minWidth: dayHeight,
  height: dayHeight,
  flex: undefined,
  padding: 0,
  alignSelf: 'center',
  borderRadius: dayHeight / 2,
  justifyContent: 'center',
  alignItems: 'center',
};

function toneColors(colors: ThemePalette, tone: DayTone): { background?: string; text: string } {
  switch (tone) {
    case 'selected':
      return { background: colors.semantic.brand, text: colors.text.inverse };
    case 'today':
      return { background: colors.semantic.brandSubtle, text: colors.text.primary };
    case 'written':
      return { background: colors.background.secondary, text: colors.text.primary };
    case 'unwritten':
      return { background: colors.semantic.errorSubtle, text: colors.text.primary };
    default:
      return { background: 'transparent', text: colors.text.primary };
  }
}

export function WritingCalendar({ style, headerStyle, calendarStyle, selectedDate, onSelectedDate }: WritingCalendarProps) {
  const colors = UiKit.useThemeColors();
  // The library keeps marked days per instance: two calendars on screen must not share them.
  const instanceId = useId();
  const [todayId] = useState(() => dayId(new Date()));
  const [month, setMonth] = useState(() => dayjs().startOf('month'));
  const [accent] = StatisticsHooks.useAccentUnwrittenDate();
  const { first, last } = monthBounds(month);
  const rows = StatisticsRepository.useStatisticsBetweenDays(first, last);
  const selectedId = dayId(selectedDate);
  const ranges = useMemo(() => activeRanges(rows ?? [], selectedId, todayId), [rows, selectedId, todayId]);

  const theme = useMemo((): CalendarTheme => {
    const marked = new Set(ranges.map((range) => range.startId));
    const now = dayjs();
    const cell = ({ id }: { id: string }) => {
      const tone = toneColors(colors, dayTone(id, marked, selectedId, todayId, accent === true, now));
      return {
        container: { ...dayCell, backgroundColor: tone.background },
        content: { ...(UiKit.textStyles.font15 as TextStyle), color: tone.text },
      };
    };
    return {
      rowMonth: { container: { display: 'none' } },
      rowWeek: { container: { paddingHorizontal: 10 } },
      itemWeekName: { content: { ...(UiKit.textStyles['font12-medium'] as TextStyle), color: colors.text.primary, paddingHorizontal: 0 } },
      itemDay: { base: cell, active: cell, idle: cell, today: cell },
    };
  }, [ranges, colors, selectedId, todayId, accent]);

  return (
    <View testID="writing-calendar" style={[styles.frame, { borderColor: colors.border.primary }, style]}>
      <MonthHeader
        style={headerStyle}
        month={month}
        onPreviousMonth={() => setMonth((shown) => shown.subtract(1, 'month'))}
        onNextMonth={() => setMonth((shown) => shown.add(1, 'month'))}
      />
      <View style={calendarStyle}>
        <Calendar
          calendarInstanceId={instanceId}
          calendarMonthId={first}
          calendarActiveDateRanges={ranges}
          calendarDayHeight={dayHeight}
          calendarMonthHeaderHeight={0}
          calendarRowVerticalSpacing={20}
          calendarRowHorizontalSpacing={-5}
          getCalendarWeekDayFormat={weekDayLabel}
          onCalendarDayPress={(id) => onSelectedDate(dayjs(id).toDate())}
          theme={theme}
        />
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  frame: { borderWidth: StyleSheet.hairlineWidth, borderRadius: 10, paddingBottom: 25 },
});
