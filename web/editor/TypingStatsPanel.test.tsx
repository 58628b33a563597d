// The panel and the screen's feed together, with the clock faked and the day's records kept by a
// stand-in for the statistics repository: what the writer sees and which totals are written.
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setStorageAdapter, setToken } from '../account/loginState';
import { StatisticsRepository } from '../data';
import { KeyValueStore, queryStore } from '../foundation/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';
import { act, render } from '../foundation/testing/render';
import { TypingStatsPanel } from './TypingStatsPanel';
import { useTypingStatsFeed } from './typingStatsFeed';

const insets = { top: 30, left: 0, right: 0, bottom: 0 };
const frame = { x: 0, y: 0, width: 1024, height: 768 };

type Totals = { count: number; time: number; thinkingTime: number };
/** The stored day totals by day and device, as the repository keeps them. */
let stored: Map<string, Totals>;
let feed: ReturnType<typeof useTypingStatsFeed>;

/** The Editor screen's part in the statistics: the feed, and the panel it keeps a reference to. */
function Screen() {
  feed = useTypingStatsFeed();
  return <TypingStatsPanel ref={feed.panel} />;
}

function mount() {
  const view = render(
    <SafeAreaProvider initialMetrics={{ frame, insets }}>
      <Screen />
    </SafeAreaProvider>,
  );
  /** The panel's texts, one per line; empty when it draws nothing. */
  const lines = () => [...view.container.querySelectorAll('[data-testid="typing-stats-panel"] [dir="auto"]')].map((text) => text.textContent);
  return { ...view, lines };
}

const seconds = (count: number) => act(() => vi.advanceTimersByTimeAsync(count * 1000));
const report = (text: string, compositionLength = 0) => act(() => feed.reportText(text, compositionLength));

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date(2026, 11, 14, 9, 0));
  stored = new Map();
  vi.spyOn(StatisticsRepository, 'findDeviceStatisticsByDay').mockImplementation(async (day, device) => {
    const totals = stored.get(`${day}_${device}`);
    return (totals ? [totals] : []) as never;
  });
  vi.spyOn(StatisticsRepository, 'saveStatistics').mockImplementation(async ({ day, device, count, time, thinkingTime }) => {
    stored.set(`${day}_${device}`, { count, time, thinkingTime });
  });
  localStorage.clear();
  setStorageAdapter(queryStore);
  setToken('token-of-first-login');
  return () => vi.useRealTimers();
});

describe('TypingStatsPanel', () => {
  it('shows 10 s of thinking, no typing and speed 0 after 10 idle seconds in the focused editor', async () => {
    const { lines } = mount();
    act(() => feed.onFocus());
    await seconds(10);
    expect(lines()).toEqual(['0字', '码字：0字', '用时：0 秒', '速度：0字/小时', '思考：10 秒']);
  });

  it('counts a word committed from pinyin and a character typed directly, and the typing seconds after them', async () => {
    const { lines } = mount();
    report('开头'); // the chapter's text arrives
    act(() => feed.onFocus());
    for (const pinyin of ['n', 'ni', 'nih', 'nihao', 'nihaoshijie']) report('开头', pinyin.length);
    report('开头你好世界');
    await seconds(1);
    report('开头你好世界啊');
    await seconds(1);
    expect(lines()).toEqual(['7字', '码字：5字', '用时：2 秒', '速度：9000字/小时', '思考：0 秒']);
  });

  it('does not count a pasted paragraph', async () => {
    const { lines } = mount();
    await seconds(0);
    report('第一段。');
    report('第一段。这是粘贴进来的一整段文字。');
    expect(lines()[1]).toBe('码字：0字');
  });

  it('with both settings off draws nothing but still counts and writes', async () => {
    KeyValueStore.set(StorageKeys.editorFloatingWordCount, false);
    KeyValueStore.set(StorageKeys.editorLiveTypingInfo, false);
    const { lines } = mount();
    act(() => feed.onFocus());
    report('你');
    await seconds(3);
    expect(lines()).toEqual([]);
    expect([...stored.values()]).toEqual([{ count: 1, time: 2, thinkingTime: 0 }]);
  });

  it('offers unchanged totals while the editor is unfocused', async () => {
    mount();
    act(() => feed.onFocus());
    await seconds(3);
    act(() => feed.onBlur());
    await seconds(5);
    const offered = vi.mocked(StatisticsRepository.saveStatistics).mock.calls.map(([record]) => record.thinkingTime);
    expect(offered).toEqual([0, 1, 2, 3, 3, 3, 3, 3]);
  });

  it('continues from the stored totals on reopening the same day, and starts a new login from 0', async () => {
    const first = mount();
    act(() => feed.onFocus());
    report('你');
    await seconds(4);
    first.unmount();

    const reopened = mount();
    await seconds(0);
    expect(reopened.lines()).toEqual(['0字', '码字：1字', '用时：2 秒', '速度：1800字/小时', '思考：1 秒']);

    act(() => setToken('token-of-second-login'));
    await seconds(2);
    expect(reopened.lines()).toEqual(['0字', '码字：0字', '用时：0 秒', '速度：0字/小时', '思考：0 秒']);
    const devices = [...stored.keys()].map((key) => key.split('_')[1]);
    expect(devices).toHaveLength(2);
    for (const device of devices) expect(device).toMatch(/^[0-9a-f]{32}$/);
  });
});

describe('TypingStatsPanel position', () => {
  // The window is 1024 wide: the desktop layout.
  it.each([
    ['outside focus mode', false, false, 20],
    ['in focus mode in a browser', true, false, 12],
    ['in focus mode in the desktop host, below the window buttons', true, true, 68],
  ])('%s', (_, focusMode, inHost, top) => {
    if (inHost) installFakeHost();
    KeyValueStore.set(StorageKeys.editorFocusMode, focusMode);
    const { container } = mount();
    expect((container.querySelector('[data-testid="typing-stats-panel"]') as HTMLElement).style.top).toBe(`${top}px`);
    removeFakeHost();
  });
});
