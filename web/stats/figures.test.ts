// Days are the writer's local days: this file runs in a zone with a daylight-saving change
// (Berlin moves its clocks on 29 March 2026 and 25 October 2026).
process.env.TZ = 'Europe/Berlin';

import dayjs from 'dayjs';
import { describe, expect, it } from 'vitest';
import { DeviceType, StatisticsPeriod } from '../data/enums';
import type { StatisticsModel } from '../data/models';
import type { RecordCopy } from '../data/repositories/observe';
import { buildDayStatistics, buildHistoryStatistics, periodRange } from '../data/statisticsHooks';
import { historyFigures, percentOf, ringLabel, typingSpeedPoints, typingTimePoints, wordCountPoints } from './figures';

const row = (day: string, deviceType: DeviceType, count: number, time: number) =>
  ({ id: `${day}_${deviceType}`, day, deviceType, count, time, thinkingTime: 0 }) as RecordCopy<StatisticsModel>;

const periodDays = (period: StatisticsPeriod, now: string) => {
  const { start, end } = periodRange(period, dayjs(now));
  return buildDayStatistics(start, end, []).map((entry) => entry.day);
};

describe('chart periods', () => {
  it.each([
    ['a leap February', StatisticsPeriod.month, '2024-02-29 23:59', '2024-02-01', '2024-02-29', 29],
    ['a common February', StatisticsPeriod.month, '2026-02-01 00:00', '2026-02-01', '2026-02-28', 28],
    ['a month with the spring clock change', StatisticsPeriod.month, '2026-03-31 23:30', '2026-03-01', '2026-03-31', 31],
    ['a month with the autumn clock change', StatisticsPeriod.month, '2026-10-25 12:00', '2026-10-01', '2026-10-31', 31],
    ['a week across a month boundary', StatisticsPeriod.week, '2026-04-01 08:00', '2026-03-29', '2026-04-04', 7],
    ['a week across a year boundary', StatisticsPeriod.week, '2026-12-31 22:00', '2026-12-27', '2027-01-02', 7],
    ['a week holding 29 February', StatisticsPeriod.week, '2024-02-29 00:00', '2024-02-25', '2024-03-02', 7],
  ])('%s lists each local day once, first to last', (_, period, now, first, last, length) => {
    const days = periodDays(period, now);
    expect(days[0]).toBe(first);
    expect(days.at(-1)).toBe(last);
    expect(days).toHaveLength(length);
    expect(new Set(days).size).toBe(length);
  });

  it('counts a session across midnight on each day as its rows record it', () => {
    const { start, end } = periodRange(StatisticsPeriod.week, dayjs('2026-03-29 00:30'));
    const data = buildDayStatistics(start, end, [row('2026-03-28', DeviceType.PC, 300, 600), row('2026-03-29', DeviceType.PC, 120, 240)]);
    expect(data.find((entry) => entry.day === '2026-03-28')).toBeUndefined();
    expect(data.find((entry) => entry.day === '2026-03-29')).toMatchObject({ count: 120, time: 240 });
  });
});

describe('chart points', () => {
  const data = buildDayStatistics(dayjs('2026-03-02'), dayjs('2026-03-03').endOf('day'), [
    row('2026-03-02', DeviceType.PC, 1800, 3600),
    row('2026-03-02', DeviceType.APP, 200, 0),
    row('2026-03-03', DeviceType.PC, 0, 90),
  ]);

  it('stacks PC below App, labelled MM/DD', () =>
    expect(wordCountPoints(data)).toEqual([
      { xLabel: '03/02', yValues: [1800, 200] },
      { xLabel: '03/03', yValues: [0, 0] },
    ]));

  it('draws time in unrounded minutes: 90 seconds at 1.5', () => expect(typingTimePoints(data).map((p) => p.yValues[0])).toEqual([60, 1.5]));

  it('draws the speed over all devices of the day, 0 without characters', () =>
    expect(typingSpeedPoints(data).map((p) => p.yValues[0])).toEqual([2000, 0]));

  it('reads zeros for a day without rows, also its speed', () => {
    const [empty] = buildDayStatistics(dayjs('2026-05-05'), dayjs('2026-05-05').endOf('day'), []);
    expect(typingSpeedPoints([empty])[0].yValues).toEqual([0]);
    expect(wordCountPoints([empty])[0].yValues).toEqual([0, 0]);
  });
});

describe('history figures', () => {
  it.each([
    ['no rows at all', [], 0, { count: 0, time: 0, countShare: 0, timeShare: 0, maxDayCount: 0, maxDayTime: 0, maxDaySpeed: 0 }],
    ['only PC rows, PC chosen', [row('2026-03-01', DeviceType.PC, 1800, 3600)], 1, { count: 1800, countShare: 100, timeShare: 100, maxDaySpeed: 1800 }],
    ['only PC rows, App chosen', [row('2026-03-01', DeviceType.PC, 1800, 3600)], 0, { count: 0, countShare: 0, timeShare: 0, maxDaySpeed: 0 }],
    ['App characters typed in no time', [row('2026-03-01', DeviceType.APP, 50, 0)], 0, { count: 50, countShare: 100, timeShare: 0, maxDaySpeed: 0 }],
    [
      'both devices',
      [row('2026-03-01', DeviceType.PC, 300, 60), row('2026-03-01', DeviceType.APP, 100, 180)],
      0,
      { count: 100, countShare: 25, timeShare: 75, maxDayTime: 180, maxDaySpeed: 2000 },
    ],
  ] as const)('%s', (_, rows, index, expected) => {
    const figures = historyFigures(buildHistoryStatistics([...rows]), index);
    expect(figures).toMatchObject(expected);
    for (const value of Object.values(figures)) expect(Number.isFinite(value)).toBe(true);
  });

  it.each([
    [1, 3, 33.333],
    [5, 0, 0],
    [0, 0, 0],
    [Infinity, 1, 0],
  ])('percentOf(%d, %d) is %d', (part, total, percent) => expect(percentOf(part, total)).toBeCloseTo(percent, 2));

  it.each([
    [33.5, 34],
    [0.4, 0],
    [NaN, 0],
    [Infinity, 0],
  ])('a ring filled to %d reads %d', (progress, label) => expect(ringLabel(progress)).toBe(label));
});
