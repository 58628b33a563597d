// Writing statistics: one row per day, typing login, device type and input device, holding
// that day's totals. The typing tracker overwrites them every second.
import { Q } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { DeviceType, InputDeviceType, RecordStatus } from '../enums';
import type { StatisticsModel } from '../models';
import { Tables } from '../schema';
import { write } from './conventions';
import { copyRecords, useObserved } from './observe';

export interface SaveStatisticsArgs {
  day: string;
  device: string;
  inputDeviceType: InputDeviceType;
  count: number;
  time: number;
  thinkingTime: number;
}

/** This front-end runs in the desktop host's web view. */
const deviceType = DeviceType.PC;

export const statisticsId = (day: string, device: string, type: DeviceType, input: InputDeviceType) =>
  [day, device, type, input].join('_');

const betweenDaysQuery = (start: string, end: string) =>
  DBManager.statistics.query(Q.where('day', Q.gte(start)), Q.where('day', Q.lte(end)));

export const StatisticsRepository = {
  /** Never rejects: undefined for a missing row and for any failed lookup. */
  findStatisticsById: async (id: string): Promise<StatisticsModel | undefined> => {
    try {
      return await DBManager.statistics.find(id);
    } catch {
      return undefined;
    }
  },
  findStatistics: () => DBManager.statistics.query().fetch(),
  findStatisticsByDay: (day: string) => DBManager.statistics.query(Q.where('day', day)).fetch(),
  /** Both ends included; zero-padded day keys compare as text in date order. */
  findStatisticsBetweenDays: (start: string, end: string) => betweenDaysQuery(start, end).fetch(),
  findDeviceStatisticsByDay: (day: string, device: string) =>
    DBManager.statistics.query(Q.where('day', day), Q.where('device', device)).fetch(),

  /** Overwrites the day totals of the row (they are totals, not increments); unchanged totals write nothing. */
  saveStatistics: ({ day, device, inputDeviceType, count, time, thinkingTime }: SaveStatisticsArgs): Promise<void> =>
    write(async () => {
      const id = statisticsId(day, device, deviceType, inputDeviceType);
      const [row] = await DBManager.statistics.query(Q.where('id', id), Q.take(1)).fetch();
      if (row) {
        if (row.count === count && row.time === time && row.thinkingTime === thinkingTime) return;
        await row.update((r) => {
          r.count = count;
          r.time = time;
          r.thinkingTime = thinkingTime;
        });
        return;
      }
      await DBManager.statistics.create((r) => {
        r._raw.id = id;
        r.day = day;
        r.device = device;
        r.deviceType = deviceType;
        r.inputDeviceType = inputDeviceType;
        r.count = count;
        r.time = time;
        r.thinkingTime = thinkingTime;
        r.status = RecordStatus.Normal;
      });
    }, 'saveStatistics'),

  useStatistics: () => useObserved(Tables.statistics, () => DBManager.statistics.query(), [], copyRecords),
  useStatisticsByDay: (day: string) =>
    useObserved(Tables.statistics, () => DBManager.statistics.query(Q.where('day', day)), [day], copyRecords),
  useStatisticsBetweenDays: (start: string, end: string) =>
    useObserved(Tables.statistics, () => betweenDaysQuery(start, end), [start, end], copyRecords),
};
