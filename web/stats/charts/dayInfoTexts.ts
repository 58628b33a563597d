// The line under each chart: the selected day's App and PC figures; a missing day reads zeros.
import { StatisticsHooks, type DayStatistics } from '../../data';

type Day = DayStatistics | undefined;
const duration = StatisticsHooks.handleCodeTimeShow;

export const DayInfoTexts = {
  words: (day: Day) => `当日App端码字 ${day?.appCount ?? 0} 字；PC端码字 ${day?.pcCount ?? 0} 字`,
  time: (day: Day) => `当日App端码字 ${duration(day?.appTime ?? 0)}；PC端码字 ${duration(day?.pcTime ?? 0)}`,
  speed: (day: Day) => `当日App端码字速度 ${day?.appSpeed ?? 0} 字/小时；PC端码字速度 ${day?.pcSpeed ?? 0} 字/小时`,
};
