import { act } from 'react';
import { Text } from 'react-native';
import { PaperProvider } from 'react-native-paper';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import { render, renderHook } from '../../foundation/testing/render';
import { Dropdown } from '../pickers/Dropdown';
import { normalPalette } from '../theme/palettes';
import { ThemeStore } from '../theme/themeStore';
import { SideBar } from './SideBar';
import { Skeleton } from './Skeleton';

const rgb = (hex: string) => {
  const n = parseInt(hex.slice(1, 7), 16);
  return `rgb(${n >> 16}, ${(n >> 8) & 255}, ${n & 255})`;
};

/** The kit's pieces always sit inside the root provider's safe-area provider. */
const inSafeArea = (node: React.ReactNode) => render(<SafeAreaProvider>{node}</SafeAreaProvider>);

describe('Skeleton', () => {
  it.each([
    { name: 'an error wins over emptiness', isError: true, isEmpty: true, message: '服务器出错啦！', button: '刷新页面' },
    { name: 'an error shows its own message', isError: true, errorMessage: '网络不给力', message: '网络不给力', button: '刷新页面' },
    { name: 'emptiness has no button', isEmpty: true, message: '还没有数据哦～', button: undefined },
  ])('$name, replacing the children', ({ message, button, ...states }) => {
    const refetch = vi.fn();
    const { container } = inSafeArea(
      <Skeleton {...states} refetch={refetch}>
        <Text>书架</Text>
      </Skeleton>,
    );
    expect(container.textContent).not.toContain('书架');
    expect(container.textContent).toContain(message);
    const buttons = container.querySelectorAll<HTMLElement>('[role="button"]');
    expect([...buttons].map((element) => element.textContent)).toEqual(button ? [button] : []);
    if (button) {
      act(() => buttons[0].click());
      expect(refetch).toHaveBeenCalledOnce();
    }
  });

  it.each([
    [true, ['书架', '加载中']],
    [false, ['书架']],
  ])('with isLoading %j covers the children with the loading layer', (isLoading, texts) => {
    const { container } = inSafeArea(
      <Skeleton isLoading={isLoading} loading={<Text>加载中</Text>} backgroundColor="#FFFFFF">
        <Text>书架</Text>
      </Skeleton>,
    );
    expect([...container.querySelectorAll('[dir="auto"]')].map((element) => element.textContent)).toEqual(texts);
  });
});

describe('SideBar flags', () => {
  const key = 'test-side-bar';
  beforeEach(() => ThemeStore.remove(key));

  it('with nothing stored starts open; toggling stores false, then true', () => {
    const { result } = renderHook(() => SideBar.useSideBarVisible(key));
    expect(result.current).toBe(true);
    act(() => SideBar.toggleSideBarVisible(key));
    expect(ThemeStore.getString(key)).toBe('false');
    expect(result.current).toBe(false);
    act(() => SideBar.toggleSideBarVisible(key));
    expect(ThemeStore.getString(key)).toBe('true');
    expect(result.current).toBe(true);
  });

  it.each([
    { stored: undefined, fallback: false, visible: false, afterToggle: 'true' },
    { stored: 'false', fallback: true, visible: false, afterToggle: 'true' },
    { stored: 'true', fallback: false, visible: true, afterToggle: 'false' },
  ])('stored $stored with default $fallback reads $visible and toggles to $afterToggle', ({ stored, fallback, visible, afterToggle }) => {
    if (stored !== undefined) ThemeStore.set(key, stored === 'true');
    const { result } = renderHook(() => SideBar.useSideBarVisible(key, fallback));
    expect(result.current).toBe(visible);
    act(() => SideBar.toggleSideBarVisible(key, fallback));
    expect(ThemeStore.getString(key)).toBe(afterToggle);
  });
});

describe('Dropdown field', () => {
  const data = [
    { label: '浅色', value: 'light' },
    { label: '深色', value: 'dark' },
  ];
  it.each([
    { value: 'dark', text: '深色', color: normalPalette.text.primary },
    { value: 'sepia', text: '请选择主题模式', color: normalPalette.text.gray },
    { value: undefined, text: '请选择主题模式', color: normalPalette.text.gray },
  ])('with value $value shows $text', ({ value, text, color }) => {
    const { container } = inSafeArea(<Dropdown data={data} value={value} placeholder="请选择主题模式" />);
    const label = [...container.querySelectorAll<HTMLElement>('[dir="auto"]')].find((element) => element.textContent === text)!;
    expect(label.style.color).toBe(rgb(color));
  });

  it('opens on the first press after it is shown, and not on a press within 300 ms of closing', () => {
    vi.useFakeTimers();
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const onChange = vi.fn();
    const { container } = render(
      <SafeAreaProvider>
        <PaperProvider>
          <Dropdown data={data} value="light" onChange={onChange} placeholder="请选择主题模式" />
        </PaperProvider>
      </SafeAreaProvider>,
    );
    const field = container.querySelector<HTMLElement>('[tabindex]')!;
    const listShown = () => document.body.textContent!.includes('深色');
    act(() => field.click());
    expect(listShown()).toBe(true);

    act(() => [...document.querySelectorAll<HTMLElement>('[role="button"]')].find((item) => item.textContent === '深色')!.click());
    expect(onChange).toHaveBeenCalledWith('dark');
    expect(listShown()).toBe(false);
    act(() => field.click());
    expect(listShown()).toBe(false);
    act(() => vi.advanceTimersByTime(300));
    act(() => field.click());
    expect(listShown()).toBe(true);
  });

  it('when disabled only calls onPress', () => {
    const onPress = vi.fn();
    const { container } = inSafeArea(<Dropdown data={data} value="light" disabled onPress={onPress} />);
    act(() => container.querySelector<HTMLElement>('[tabindex]')!.click());
    expect(onPress).toHaveBeenCalledOnce();
    expect(document.body.textContent).not.toContain('深色');
  });
});
