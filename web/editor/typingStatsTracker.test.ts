// The tracker against a stand-in store whose reads and writes the tests settle by hand: what is
// written, when, and what the counters hold around a slow or failing read.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { InputDeviceType } from '../data';
import { TypingStatsTracker, type TypingStatsStore } from './typingStatsTracker';

const DAY = '2026-12-14';
type Rows = Awaited<ReturnType<TypingStatsStore['findDeviceStatisticsByDay']>>;

/** A store whose reads wait until `answerRead`/`failRead`; writes are recorded and resolve. */
function fakeStore() {
  const reads: { device: string; resolve: (rows: Rows) => void; reject: (error: Error) => void }[] = [];
  const store = {
    findDeviceStatisticsByDay: vi.fn(
      (_day: string, device: string) => new Promise<Rows>((resolve, reject) => reads.push({ device, resolve, reject })),
    ),
    saveStatistics: vi.fn(async (_record: Parameters<TypingStatsStore['saveStatistics']>[0]) => {}),
  };
  const settleRead = async (settle: (read: (typeof reads)[number]) => void) => {
    const read = reads.shift();
    if (!read) throw new Error('no read pending');
    settle(read);
    await vi.advanceTimersByTimeAsync(0);
  };
  return {
    store,
    answerRead: (rows: Rows) => settleRead((read) => read.resolve(rows)),
    failRead: () => settleRead((read) => read.reject(new Error('read failed'))),
    /** The totals of every write, in order. */
    written: () => store.saveStatistics.mock.calls.map(([record]) => record),
  };
}

let tracker: TypingStatsTracker;
let fake: ReturnType<typeof fakeStore>;
const seconds = (count: number) => vi.advanceTimersByTimeAsync(count * 1000);
const counters = () => {
  const { inputCount, inputTime, thinkingTime } = tracker.getSnapshot();
  return { inputCount, inputTime, thinkingTime };
};
const record = (device: string, count: number, time: number, thinkingTime: number) => ({
  day: DAY,
  device,
  inputDeviceType: InputDeviceType.PhysicalKeyboard,
  count,
  time,
  thinkingTime,
});

beforeEach(() => {
  vi.useFakeTimers();
  fake = fakeStore();
  tracker = new TypingStatsTracker(DAY, 2000, fake.store);
  tracker.start();
  tracker.setDevice('device-a');
});
afterEach(() => {
  tracker.stop();
  vi.useRealTimers();
});

describe('counting seconds', () => {
  it('counts focused seconds as thinking until the first input, then as typing until 2 s pass without input', async () => {
    await fake.answerRead([]);
    tracker.onFocus();
    await seconds(2);
    expect(counters()).toEqual({ inputCount: 0, inputTime: 0, thinkingTime: 2 });

    await vi.advanceTimersByTimeAsync(500);
    tracker.handleInput();
    expect(tracker.getSnapshot().isThinking).toBe(false);
    await vi.advanceTimersByTimeAsync(1000);
    tracker.handleInput(); // at 3.5 s: typing again restarts the 2 s wait
    await vi.advanceTimersByTimeAsync(1999); // ticks at 4 s and 5 s count typing
    expect(tracker.getSnapshot().isThinking).toBe(false);
    await vi.advanceTimersByTimeAsync(1); // the wait ends at 5.5 s
    expect(tracker.getSnapshot().isThinking).toBe(true);
    await seconds(1);
    expect(counters()).toEqual({ inputCount: 0, inputTime: 3, thinkingTime: 3 });
  });

  it('counts nothing while the editor is unfocused, and adds typed characters at once', async () => {
    await fake.answerRead([]);
    tracker.onFocus();
    await seconds(1);
    tracker.onBlur();
    tracker.handleInput();
    tracker.setInputCount(3);
    await seconds(5);
    expect(counters()).toEqual({ inputCount: 3, inputTime: 0, thinkingTime: 1 });
  });
});

describe('writing the day record', () => {
  it('offers the totals from before each tick every second, focused or not', async () => {
    await fake.answerRead([]);
    tracker.onFocus();
    await seconds(2);
    tracker.onBlur();
    await seconds(1);
    expect(fake.written()).toEqual([record('device-a', 0, 0, 0), record('device-a', 0, 0, 1), record('device-a', 0, 0, 2)]);
  });

  it('writes nothing before the stored totals are read, then continues from them plus what was counted meanwhile', async () => {
    tracker.onFocus();
    tracker.setInputCount(1);
    await seconds(3);
    expect(fake.written()).toEqual([]);
    expect(fake.store.findDeviceStatisticsByDay).toHaveBeenCalledOnce();

    await fake.answerRead([
      { count: 100, time: 60, thinkingTime: 40 },
      { count: 20, time: 10, thinkingTime: 5 },
    ]);
    expect(counters()).toEqual({ inputCount: 121, inputTime: 70, thinkingTime: 48 });
    await seconds(1);
    expect(fake.written()).toEqual([record('device-a', 121, 70, 48)]);
  });

  it('after a failed read keeps counting, writes nothing and reads again on the next tick', async () => {
    tracker.onFocus();
    await fake.failRead();
    expect(counters()).toEqual({ inputCount: 0, inputTime: 0, thinkingTime: 0 });
    await seconds(2);
    expect(fake.store.findDeviceStatisticsByDay).toHaveBeenCalledTimes(2);
    await fake.answerRead([{ count: 7, time: 8, thinkingTime: 9 }]);
    await seconds(1);
    expect(fake.written()).toEqual([record('device-a', 7, 8, 11)]);
  });

  it('keeps ticking when a write fails', async () => {
    await fake.answerRead([]);
    fake.store.saveStatistics.mockRejectedValueOnce(new Error('disk full'));
    await seconds(2);
    expect(fake.store.saveStatistics).toHaveBeenCalledTimes(2);
  });

  it('starts a new login from its own stored totals, never writing the old counters under it', async () => {
    await fake.answerRead([{ count: 50, time: 5, thinkingTime: 5 }]);
    tracker.setDevice('device-b');
    expect(counters()).toEqual({ inputCount: 0, inputTime: 0, thinkingTime: 0 });
    await seconds(1);
    expect(fake.written()).toEqual([]);
    await fake.answerRead([]);
    tracker.setInputCount(1);
    await seconds(1);
    expect(fake.written()).toEqual([record('device-b', 1, 0, 0)]);
  });

  it('ignores a read that answers after the login changed', async () => {
    tracker.setDevice('device-b');
    await fake.answerRead([{ count: 50, time: 5, thinkingTime: 5 }]); // device-a's
    expect(counters()).toEqual({ inputCount: 0, inputTime: 0, thinkingTime: 0 });
    await fake.answerRead([{ count: 2, time: 3, thinkingTime: 4 }]);
    expect(counters()).toEqual({ inputCount: 2, inputTime: 3, thinkingTime: 4 });
  });

  it('stops ticking and thinking on stop', async () => {
    await fake.answerRead([]);
    tracker.onFocus();
    tracker.handleInput();
    tracker.stop();
    await seconds(5);
    expect(fake.written()).toEqual([]);
    expect(tracker.getSnapshot().isThinking).toBe(false);
  });
});
