// The calendar's day logic: which days are marked and how, the month's day-id bounds and its
// labels. Day ids are local "YYYY-MM-DD" texts, the same as the statistics rows' day keys.
import dayjs, { type Dayjs } from 'dayjs';
import { DAY_FORMAT } from '../../data';

export interface DayRange {
  startId: string;
  endId: string;
}

export type DayTone = 'selected' | 'today' | 'written' | 'unwritten' | 'plain';

export const dayId = (date: dayjs.ConfigType) => dayjs(date).format(DAY_FORMAT);

/** The first and the last day id of the month that holds `month`. */
export function monthBounds(month: Dayjs): { first: string; last: string } {
  return { first: month.startOf('month').format(DAY_FORMAT), last: month.endOf('month').format(DAY_FORMAT) };
}

/** One single-day range per written row, then the selected day, then today. */
export function activeRanges(rows: readonly { day: string }[], selectedId: string, todayId: string): DayRange[] {
  return [...rows.map((row) => row.day), selectedId, todayId].map((id) => ({ startId: id, endId: id }));
}

/**
 * How a day cell is drawn. Marked days: the selected one, today, the written ones. With the accent
 * on, an unmarked day that has begun before `now` is a past day without writing.
 */
export function dayTone(id: string, marked: ReadonlySet<string>, selectedId: string, todayId: string, accent: boolean, now: Dayjs): DayTone {
  if (marked.has(id)) {
    if (id === selectedId) return 'selected';
    return id === todayId ? 'today' : 'written';
  }
  return accent && dayjs(id).isBefore(now) ? 'unwritten' : 'plain';
}

const weekDayNames = ['日', '一', '二', '三', '四', '五', '六'];

/** "周" and the day of the week's character. */
export const weekDayLabel = (date: Date) => `周${weekDayNames[date.getDay()]}`;

/** "YYYY.M", the month without a leading zero. */
export const monthTitle = (month: Dayjs) => month.format('YYYY.M');
