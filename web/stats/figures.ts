// What the statistics screens show on top of the data store's sums: the App/PC pick of a figure,
// shares of a total, the chart points and the day texts. Every figure here is a finite number, so
// an empty day or a total of zero never reads NaN or Infinity.
import dayjs from 'dayjs';
import { MONTH_DAY_FORMAT, type DayStatistics, type HistoryStatistics } from '../data';
import type { ChartDataPoint } from '../design';

/** The history panel's toggle: its value indexes the App/PC pairs of figures. */
export const deviceToggle = [
  { label: 'App', value: 0 },
  { label: 'PC', value: 1 },
] as const;

export type DeviceIndex = 0 | 1;

/** `part` as a percentage of `total`; 0 over an empty total and for anything not finite. */
export function percentOf(part: number, total: number): number {
  const ratio = total > 0 ? (part / total) * 100 : 0;
  return Number.isFinite(ratio) ? ratio : 0;
}

/** The ring's centre number: the rounded percentage, 0 when it is not a number. */
export function ringLabel(progress: number): number {
  return Number.isFinite(progress) ? Math.round(progress) : 0;
}

/** The figures of the history panel for the chosen device type. */
export function historyFigures(history: HistoryStatistics, index: DeviceIndex) {
  const app = index === 0;
  const count = app ? history.appCount : history.pcCount;
  const time = app ? history.appTime : history.pcTime;
  return {
    count,
    time,
    countShare: percentOf(count, history.count),
    timeShare: percentOf(time, history.time),
    maxDayCount: app ? history.maxAppDayCount : history.maxPcDayCount,
    maxDayTime: app ? history.maxAppDayTime : history.maxPcDayTime,
    maxDaySpeed: app ? history.maxAppDaySpeed : history.maxPcDaySpeed,
  };
}

const monthDay = (day: string) => dayjs(day).format(MONTH_DAY_FORMAT);

/** The word chart's points: PC below, App on top. */
export const wordCountPoints = (data: DayStatistics[]): ChartDataPoint[] =>
  data.map((entry) => ({ xLabel: monthDay(entry.day), yValues: [entry.pcCount, entry.appCount] }));

/** The time chart's points, in minutes, not rounded. */
export const typingTimePoints = (data: DayStatistics[]): ChartDataPoint[] =>
  data.map((entry) => ({ xLabel: monthDay(entry.day), yValues: [entry.time / 60] }));

/** The speed chart's points: characters per hour over all devices of the day. */
export const typingSpeedPoints = (data: DayStatistics[]): ChartDataPoint[] =>
  data.map((entry) => ({ xLabel: monthDay(entry.day), yValues: [entry.speed] }));

/** "YYYY年MM月DD日" of a moment. */
export const longDate = (date: dayjs.ConfigType) => dayjs(date).format('YYYY年MM月DD日');

/** "YYYY.MM.DD" of a moment. */
export const dottedDate = (date: dayjs.ConfigType) => dayjs(date).format('YYYY.MM.DD');
