process.env.TZ = 'Europe/Berlin';

import dayjs from 'dayjs';
import { buildCalendar } from '@marceloterreiro/flash-calendar';
import { describe, expect, it } from 'vitest';
import { activeRanges, dayTone, monthBounds, monthTitle, weekDayLabel } from './calendarDays';

describe('the month grid', () => {
  // The grid the calendar draws, with its settings: weeks from Sunday and "周" week-day labels.
  const grid = (monthId: string) => buildCalendar({ calendarMonthId: monthId, getCalendarWeekDayFormat: weekDayLabel });
  const shown = (monthId: string) =>
    grid(monthId).weeksList.map((week) => week.map((day) => (day.isDifferentMonth ? '' : day.id.slice(8))));

  it('starts its weeks on Sunday', () => expect(grid('2025-03-01').weekDaysList).toEqual(['周日', '周一', '周二', '周三', '周四', '周五', '周六']));

  it.each([
    // month, rows, first row, last row
    ['2024-02-01', 5, ['', '', '', '', '01', '02', '03'], ['25', '26', '27', '28', '29', '', '']],
    ['2026-02-01', 4, ['01', '02', '03', '04', '05', '06', '07'], ['22', '23', '24', '25', '26', '27', '28']],
    ['2026-03-01', 5, ['01', '02', '03', '04', '05', '06', '07'], ['29', '30', '31', '', '', '', '']],
    ['2026-10-01', 5, ['', '', '', '', '01', '02', '03'], ['25', '26', '27', '28', '29', '30', '31']],
    ['2025-08-01', 6, ['', '', '', '', '', '01', '02'], ['31', '', '', '', '', '', '']],
  ])('%s has %i rows, neighbouring months blank', (month, rows, first, last) => {
    const weeks = shown(month);
    expect(weeks).toHaveLength(rows);
    expect(weeks[0]).toEqual(first);
    expect(weeks.at(-1)).toEqual(last);
  });

  it.each([
    ['2024-02-10', '2024-02-01', '2024-02-29'],
    ['2026-02-28', '2026-02-01', '2026-02-28'],
    ['2026-03-29', '2026-03-01', '2026-03-31'],
    ['2026-12-31', '2026-12-01', '2026-12-31'],
  ])('the rows observed for %s run from %s to %s', (day, first, last) => expect(monthBounds(dayjs(day))).toEqual({ first, last }));

  it.each([
    ['2025-03-05', '2025.3'],
    ['2025-12-01', '2025.12'],
  ])('the month of %s reads %s', (day, title) => expect(monthTitle(dayjs(day))).toBe(title));
});

describe('marked days', () => {
  const today = '2026-03-15';
  const now = dayjs('2026-03-15 10:00');
  const rows = [{ day: '2026-03-02' }, { day: '2026-03-02' }, { day: '2026-03-20' }];

  it('marks each row, then the selected day, then today', () =>
    expect(activeRanges(rows, '2026-03-10', today).map((range) => range.startId)).toEqual([
      '2026-03-02', '2026-03-02', '2026-03-20', '2026-03-10', today,
    ]));

  it.each([
    ['today, selected', today, today, false, 'selected'],
    ['today, another day selected', today, '2026-03-10', false, 'today'],
    ['a written day', '2026-03-02', today, true, 'written'],
    ['a selected day in the future', '2026-03-28', '2026-03-28', true, 'selected'],
    ['a past day without writing, accent on', '2026-03-01', today, true, 'unwritten'],
    ['a past day without writing, accent off', '2026-03-01', today, false, 'plain'],
    ['a later day without writing, accent on', '2026-03-16', today, true, 'plain'],
    ['the day the clocks change, accent on', '2026-03-29', today, true, 'plain'],
  ] as const)('%s', (_, id, selected, accent, tone) => {
    const marked = new Set(activeRanges(rows, selected, today).map((range) => range.startId));
    expect(dayTone(id, marked, selected, today, accent, now)).toBe(tone);
  });
});
