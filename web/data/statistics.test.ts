// @vitest-environment node
import dayjs from 'dayjs';
import { beforeEach, describe, expect, it } from 'vitest';
import { DeviceType, InputDeviceType, StatisticsPeriod } from './enums';
import type { StatisticsModel } from './models';
import type { RecordCopy } from './repositories/observe';
import { StatisticsRepository } from './repositories/statisticsRepository';
import {
  buildDayStatistics,
  buildHistoryStatistics,
  calculateTypingSpeed,
  handleCodeTimeShow,
  periodRange,
} from './statisticsHooks';
import { openTestDatabase } from './testing';

beforeEach(() => {
  openTestDatabase();
});

const save = (day: string, count: number, time = 60, thinkingTime = 5) =>
  StatisticsRepository.saveStatistics({
    day,
    device: 'login-x',
    inputDeviceType: InputDeviceType.PhysicalKeyboard,
    count,
    time,
    thinkingTime,
  });

describe('saveStatistics', () => {
  it('keys a row by day, device, device type and input device, and overwrites its totals', async () => {
    await save('2026-03-01', 100);
    await save('2026-03-01', 40, 30, 2);
    const rows = await StatisticsRepository.findStatistics();
    expect(rows.map((row) => [row.id, row.deviceType, row.count, row.time, row.thinkingTime])).toEqual([
      ['2026-03-01_login-x_1_0', DeviceType.PC, 40, 30, 2],
    ]);
  });

  it('writes nothing when the totals are unchanged', async () => {
    await save('2026-03-01', 100);
    const [row] = await StatisticsRepository.findStatisticsByDay('2026-03-01');
    row._raw._status = 'synced';
    const before = { ...row._raw };
    // The clock moves on, so that a write, which must NOT happen, would change the row's times too.
    await new Promise((resolve) => setTimeout(resolve, 3));
    await save('2026-03-01', 100);
    expect(row._raw).toEqual(before);
  });

  it('finds the rows between two days, both ends included', async () => {
    for (const day of ['2026-02-28', '2026-03-01', '2026-03-15', '2026-03-31', '2026-04-01']) await save(day, 1);
    const rows = await StatisticsRepository.findStatisticsBetweenDays('2026-03-01', '2026-03-31');
    expect(rows.map((row) => row.day).sort()).toEqual(['2026-03-01', '2026-03-15', '2026-03-31']);
  });

  it('finds nothing, without rejecting, for a missing id', async () => {
    await expect(StatisticsRepository.findStatisticsById('none')).resolves.toBeUndefined();
  });
});

const row = (day: string, deviceType: DeviceType, count: number, time: number, thinkingTime = 0) =>
  ({ id: `${day}_${deviceType}`, day, deviceType, count, time, thinkingTime }) as RecordCopy<StatisticsModel>;

describe('aggregation', () => {
  it.each([
    [100, 3600, 100],
    [1, 7, 514],
    [50, 0, 0],
    [50, -1, 0],
  ])('calculateTypingSpeed(%i, %i) = %i', (count, seconds, speed) => expect(calculateTypingSpeed(count, seconds)).toBe(speed));

  it.each([
    [3725, '1 小时, 2 分钟, 5 秒'],
    [0, '0 秒'],
  ])('handleCodeTimeShow(%i) = %s', (seconds, shown) => expect(handleCodeTimeShow(seconds)).toBe(shown));

  it('lists every day of the range, days without rows as zeros, and splits app and pc', () => {
    const days = buildDayStatistics(dayjs('2026-03-01'), dayjs('2026-03-03').endOf('day'), [
      row('2026-03-02', DeviceType.PC, 60, 60, 4),
      row('2026-03-02', DeviceType.APP, 30, 120),
    ]);
    expect(days.map((day) => day.day)).toEqual(['2026-03-01', '2026-03-02', '2026-03-03']);
    expect(days[0]).toMatchObject({ count: 0, time: 0, speed: 0, data: [] });
    expect(days[1]).toMatchObject({
      count: 90,
      pcCount: 60,
      appCount: 30,
      time: 180,
      thinkingTime: 4,
      pcThinkingTime: 4,
      speed: 1800,
      pcSpeed: 3600,
      appSpeed: 900,
    });
  });

  it('takes each maximum over days, and zeros without rows', () => {
    expect(buildHistoryStatistics([])).toEqual({
      count: 0, appCount: 0, pcCount: 0, time: 0, appTime: 0, pcTime: 0,
      maxAppDayCount: 0, maxPcDayCount: 0, maxAppDayTime: 0, maxPcDayTime: 0, maxAppDaySpeed: 0, maxPcDaySpeed: 0,
    });
    const history = buildHistoryStatistics([
      row('2026-03-01', DeviceType.PC, 10, 10),
      row('2026-03-01', DeviceType.PC, 20, 50),
      row('2026-03-02', DeviceType.PC, 25, 100),
      row('2026-03-02', DeviceType.APP, 5, 5),
    ]);
    expect(history).toMatchObject({ count: 60, pcCount: 55, maxPcDayCount: 30, maxPcDayTime: 100, maxPcDaySpeed: 1800, maxAppDaySpeed: 3600 });
  });

  it.each([
    ['a week started on a Wednesday', StatisticsPeriod.week, '2026-03-04 15:00', '2026-03-01', '2026-03-07'],
    ['a month', StatisticsPeriod.month, '2026-02-10 09:00', '2026-02-01', '2026-02-28'],
  ])('%s runs from its first to its last day', (_, period, now, first, last) => {
    const { start, end } = periodRange(period, dayjs(now));
    expect(start.format('YYYY-MM-DD HH:mm')).toBe(`${first} 00:00`);
    expect(end.format('YYYY-MM-DD HH:mm:ss.SSS')).toBe(`${last} 23:59:59.999`);
  });
});
