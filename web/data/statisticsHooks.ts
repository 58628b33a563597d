// Turns statistics rows into per-day entries, sums, maxima and speeds for the statistics screens.
import dayjs, { type Dayjs } from 'dayjs';
import humanizeDuration from 'humanize-duration';
import { useMemo, useState } from 'react';
import { CalendarSettingStore } from '../foundation/keyValueStore';
import { DAY_FORMAT, DeviceType, MONTH_DAY_FORMAT, StatisticsPeriod } from './enums';
import type { StatisticsModel } from './models';
import type { RecordCopy } from './repositories/observe';
import { StatisticsRepository } from './repositories/statisticsRepository';

export type StatisticsRow = Pick<RecordCopy<StatisticsModel>, 'day' | 'deviceType' | 'count' | 'time' | 'thinkingTime'>;

export interface StatisticsSummary {
  count: number;
  appCount: number;
  pcCount: number;
  time: number;
  appTime: number;
  pcTime: number;
}

export interface DayStatistics extends StatisticsSummary {
  day: string;
  data: RecordCopy<StatisticsModel>[];
  thinkingTime: number;
  appThinkingTime: number;
  pcThinkingTime: number;
  speed: number;
  appSpeed: number;
  pcSpeed: number;
}

export interface HistoryStatistics extends StatisticsSummary {
  maxAppDayCount: number;
  maxPcDayCount: number;
  maxAppDayTime: number;
  maxPcDayTime: number;
  maxAppDaySpeed: number;
  maxPcDaySpeed: number;
}

const ACCENT_UNWRITTEN_DATE_KEY = 'accent_unwritten_date_key';

type Field = 'count' | 'time' | 'thinkingTime';
const sum = (rows: readonly StatisticsRow[], field: Field, type?: DeviceType) =>
  rows.reduce((total, row) => (type === undefined || row.deviceType === type ? total + row[field] : total), 0);

/** Characters per hour, rounded down; 0 without typing time. */
export function calculateTypingSpeed(count: number, seconds: number): number {
  return seconds > 0 ? Math.floor((count / seconds) * 3600) : 0;
}

export function handleCodeTimeShow(seconds: number): string {
  return humanizeDuration(seconds * 1000, { language: 'zh_CN' });
}

function summarize(rows: readonly StatisticsRow[]): StatisticsSummary {
  return {
    count: sum(rows, 'count'),
    appCount: sum(rows, 'count', DeviceType.APP),
    pcCount: sum(rows, 'count', DeviceType.PC),
    time: sum(rows, 'time'),
    appTime: sum(rows, 'time', DeviceType.APP),
    pcTime: sum(rows, 'time', DeviceType.PC),
  };
}

/** One entry per day from the start day to the end day, both included; days without rows are zeros. */
export function buildDayStatistics(
  start: Dayjs,
  end: Dayjs,
  rows: readonly RecordCopy<StatisticsModel>[] | undefined,
): DayStatistics[] {
  const days: DayStatistics[] = [];
  const last = end.format(DAY_FORMAT);
  for (let date = start.startOf('day'); date.format(DAY_FORMAT) <= last; date = date.add(1, 'day')) {
    const day = date.format(DAY_FORMAT);
    const data = (rows ?? []).filter((row) => row.day === day);
    const summary = summarize(data);
    const thinkingTime = sum(data, 'thinkingTime');
    days.push({
      day,
      data,
      ...summary,
      thinkingTime,
      appThinkingTime: sum(data, 'thinkingTime', DeviceType.APP),
      pcThinkingTime: sum(data, 'thinkingTime', DeviceType.PC),
      speed: calculateTypingSpeed(summary.count, summary.time),
      appSpeed: calculateTypingSpeed(summary.appCount, summary.appTime),
      pcSpeed: calculateTypingSpeed(summary.pcCount, summary.pcTime),
    });
  }
  return days;
}

export function buildHistoryStatistics(rows: readonly StatisticsRow[] | undefined): HistoryStatistics {
  const all = rows ?? [];
  const byDay = new Map<string, StatisticsRow[]>();
  for (const row of all) byDay.set(row.day, [...(byDay.get(row.day) ?? []), row]);
  const history: HistoryStatistics = {
    ...summarize(all),
    maxAppDayCount: 0,
    maxPcDayCount: 0,
    maxAppDayTime: 0,
    maxPcDayTime: 0,
    maxAppDaySpeed: 0,
    maxPcDaySpeed: 0,
  };
  for (const day of byDay.values()) {
    const { appCount, pcCount, appTime, pcTime } = summarize(day);
    history.maxAppDayCount = Math.max(history.maxAppDayCount, appCount);
    history.maxPcDayCount = Math.max(history.maxPcDayCount, pcCount);
    history.maxAppDayTime = Math.max(history.maxAppDayTime, appTime);
    history.maxPcDayTime = Math.max(history.maxPcDayTime, pcTime);
    history.maxAppDaySpeed = Math.max(history.maxAppDaySpeed, calculateTypingSpeed(appCount, appTime));
    history.maxPcDaySpeed = Math.max(history.maxPcDaySpeed, calculateTypingSpeed(pcCount, pcTime));
  }
  return history;
}

/** The range of a chart period around `now`: a week from Sunday to Saturday, or a calendar month. */
export function periodRange(period: StatisticsPeriod, now: Dayjs = dayjs()): { start: Dayjs; end: Dayjs } {
  const unit = period === StatisticsPeriod.week ? 'week' : 'month';
  return { start: now.startOf(unit), end: now.endOf(unit) };
}

function useDataByDate({ start, end }: { start: Dayjs; end: Dayjs }): DayStatistics[] {
  const rows = StatisticsRepository.useStatisticsBetweenDays(start.format(DAY_FORMAT), end.format(DAY_FORMAT));
  return useMemo(() => buildDayStatistics(start, end, rows), [start, end, rows]);
}

function useData(period: StatisticsPeriod): DayStatistics[] {
  // Fixed when the hook first runs: a page kept open past midnight keeps its ranges.
  const [ranges] = useState(() => ({
    [StatisticsPeriod.week]: periodRange(StatisticsPeriod.week),
    [StatisticsPeriod.month]: periodRange(StatisticsPeriod.month),
  }));
  return useDataByDate(ranges[period]);
}

function useHistoryData(): HistoryStatistics {
  const rows = StatisticsRepository.useStatistics();
  return useMemo(() => buildHistoryStatistics(rows), [rows]);
}

function useChartData() {
  const [today] = useState(() => dayjs().format(DAY_FORMAT));
  const [type, setTypeState] = useState(StatisticsPeriod.month);
  const [selected, setSelected] = useState(today);
  const data = useData(type);
  const setType = (next: StatisticsPeriod) => {
    setTypeState(next);
    setSelected(today);
  };
  const onPress = (position: number) => setSelected(data[position]?.day ?? today);
  return {
    data,
    type,
    setType,
    day: dayjs(selected).format(MONTH_DAY_FORMAT),
    dayData: data.find((entry) => entry.day === selected),
    onPress,
  };
}

function useAccentUnwrittenDate() {
  return CalendarSettingStore.useBoolean(ACCENT_UNWRITTEN_DATE_KEY);
}

function useCalendarSumData(rows: readonly StatisticsRow[] | undefined): StatisticsSummary {
  return summarize(rows ?? []);
}

function useCalendarData() {
  const [accentUnwrittenDate, setAccentUnwrittenDate] = useAccentUnwrittenDate();
  const [selectedDate, setSelectedDate] = useState(() => dayjs());
  const rows = StatisticsRepository.useStatisticsByDay(selectedDate.format(DAY_FORMAT));
  return { selectedDate, setSelectedDate, accentUnwrittenDate, setAccentUnwrittenDate, data: useCalendarSumData(rows) };
}

export const StatisticsHooks = {
  useData,
  useDataByDate,
  useHistoryData,
  useChartData,
  useCalendarData,
  useCalendarSumData,
  useAccentUnwrittenDate,
  calculateTypingSpeed,
  handleCodeTimeShow,
};
