// Turns the writer's activity in the open editor into seconds of typing and thinking, and keeps
// the day's statistics record of this login up to date with them once a second.
import dayjs from 'dayjs';
import { useEffect, useState, useSyncExternalStore } from 'react';
import { useTokenHash } from '../account/loginState';
import { DAY_FORMAT, InputDeviceType, StatisticsRepository } from '../data';

/** Quiet time after the last activity from which on the writer counts as thinking. */
export const THINKING_THRESHOLD = 2000;
const TICK_INTERVAL = 1000;

export interface TypingTotals {
  /** Chinese characters typed. */
  inputCount: number;
  /** Seconds of typing. */
  inputTime: number;
  /** Seconds focused in the editor without typing. */
  thinkingTime: number;
}

export interface TypingStats extends TypingTotals {
  isThinking: boolean;
}

type StatisticsRecord = Parameters<typeof StatisticsRepository.saveStatistics>[0];

/** Where the day's records are read and written; the local database unless a test says otherwise. */
export interface TypingStatsStore {
  findDeviceStatisticsByDay(day: string, device: string): Promise<readonly { count: number; time: number; thinkingTime: number }[]>;
  saveStatistics(record: StatisticsRecord): Promise<void>;
}

const noTotals: TypingTotals = { inputCount: 0, inputTime: 0, thinkingTime: 0 };

export class TypingStatsTracker {
  private stats: TypingStats = { ...noTotals, isThinking: true };
  private readonly listeners = new Set<() => void>();
  private focused = false;
  private device: string | undefined;
  /** The stored totals of `device` are in the counters: only then may a tick write them back. */
  private totalsRead = false;
  /** The device whose stored totals are being read. */
  private readingFor: string | undefined;
  private ticker: ReturnType<typeof setInterval> | undefined;
  private thinkingTimer: ReturnType<typeof setTimeout> | undefined;

  constructor(
    /** The day the records belong to, fixed for the tracker's life: work after midnight stays on it. */
    readonly day: string,
    private readonly thinkingThreshold = THINKING_THRESHOLD,
    private readonly store: TypingStatsStore = StatisticsRepository,
  ) {}

  /** Starts the once-a-second tick; returns `stop`. Meant for an effect. */
  start = (): (() => void) => {
    this.ticker ??= setInterval(this.tick, TICK_INTERVAL);
    return this.stop;
  };

  stop = (): void => {
    clearInterval(this.ticker);
    clearTimeout(this.thinkingTimer);
    this.ticker = undefined;
    this.thinkingTimer = undefined;
  };

  /** The login the records belong to. A new one starts from its own stored totals. */
  setDevice = (device: string): void => {
    if (device === this.device) return;
    this.device = device;
    this.totalsRead = false;
    this.update({ ...noTotals });
    this.readStoredTotals();
  };

  /** Typing activity: the writer types until the threshold passes without another. */
  handleInput = (): void => {
    clearTimeout(this.thinkingTimer);
    this.thinkingTimer = setTimeout(() => {
      this.thinkingTimer = undefined;
      this.update({ isThinking: true });
    }, this.thinkingThreshold);
    if (this.stats.isThinking) this.update({ isThinking: false });
  };

  onFocus = (): void => {
    this.focused = true;
  };

  onBlur = (): void => {
    this.focused = false;
  };

  /** Adds typed characters to the day's count. */
  setInputCount = (typed: number): void => {
    this.update({ inputCount: this.stats.inputCount + typed });
  };

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  getSnapshot = (): TypingStats => this.stats;

  private update(change: Partial<TypingStats>): void {
    this.stats = { ...this.stats, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  private tick = (): void => {
    const { inputCount, inputTime, thinkingTime, isThinking } = this.stats;
    if (this.focused) this.update(isThinking ? { thinkingTime: thinkingTime + 1 } : { inputTime: inputTime + 1 });
    const device = this.device;
    if (device === undefined) return;
    // Writing before the day's stored totals are in the counters would replace them with this
    // session's figures alone; until a read succeeds, each tick tries the read again instead.
    if (!this.totalsRead) {
      this.readStoredTotals();
      return;
    }
    // A failed write is offered again, with newer totals, on the next tick.
    this.store
      .saveStatistics({ day: this.day, device, inputDeviceType: InputDeviceType.PhysicalKeyboard, count: inputCount, time: inputTime, thinkingTime })
      .catch(() => {});
  };

  private readStoredTotals(): void {
    const device = this.device;
    if (device === undefined || this.readingFor === device) return;
    this.readingFor = device;
    const settle = () => {
      if (this.readingFor === device) this.readingFor = undefined;
    };
    this.store.findDeviceStatisticsByDay(this.day, device).then(
      (rows) => {
        settle();
        if (device !== this.device || this.totalsRead) return;
        this.totalsRead = true;
        // What was counted while the read was under way belongs to the day as well.
        this.update({
          inputCount: this.stats.inputCount + sum(rows, 'count'),
          inputTime: this.stats.inputTime + sum(rows, 'time'),
          thinkingTime: this.stats.thinkingTime + sum(rows, 'thinkingTime'),
        });
      },
      settle,
    );
  }
}

const sum = <K extends 'count' | 'time' | 'thinkingTime'>(rows: readonly Record<K, number>[], field: K) =>
  rows.reduce((total, row) => total + row[field], 0);

/**
 * The typing statistics of the open editor for the logged-in user: the counters to show and the
 * handlers the editor feeds. The day is fixed when the component using it mounts.
 */
export function useTypingStatsTracker(thinkingThreshold = THINKING_THRESHOLD) {
  const device = useTokenHash();
  const [tracker] = useState(() => new TypingStatsTracker(dayjs().format(DAY_FORMAT), thinkingThreshold));
  useEffect(() => tracker.start(), [tracker]);
  useEffect(() => tracker.setDevice(device), [tracker, device]);
  const stats = useSyncExternalStore(tracker.subscribe, tracker.getSnapshot);
  return {
    ...stats,
    handleInput: tracker.handleInput,
    onFocus: tracker.onFocus,
    onBlur: tracker.onBlur,
    setInputCount: tracker.setInputCount,
  };
}
