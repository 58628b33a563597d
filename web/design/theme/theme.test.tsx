import { Appearance } from 'react-native';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, renderHook } from '../../foundation/testing/render';
import { resolveColorScheme } from './colorScheme';
import { deviceStyleOf } from './layout';
import { getRuntimeTheme, useAppColorScheme, useDeviceStyle, useRootViewDimensions, useTheme, useThemeColors } from './theme';
import { ThemeKeys, ThemeStore } from './themeStore';

afterEach(() => localStorage.clear());

function osScheme(scheme: 'light' | 'dark') {
  vi.spyOn(Appearance, 'getColorScheme').mockReturnValue(scheme);
}

describe('colour scheme resolution', () => {
  it.each([
    // preference, stored OS flag, OS now, resolved
    [undefined, undefined, 'dark', 'dark'],
    [undefined, undefined, 'light', 'light'],
    ['auto', true, 'light', 'dark'],
    ['auto', false, 'dark', 'light'],
    ['sepia', true, 'light', 'dark'],
    ['dark', false, 'light', 'dark'],
    ['light', true, 'dark', 'light'],
  ] as const)('preference %j with stored OS flag %j (OS %s) resolves to %s', (preference, stored, os, resolved) => {
    osScheme(os);
    expect(resolveColorScheme(preference, stored)).toBe(resolved);
  });

  it('hooks follow the stored OS flag while the runtime theme asks the OS', () => {
    osScheme('light');
    ThemeStore.set(ThemeKeys.systemColorScheme, true);
    const { result } = renderHook(() => useThemeColors());
    expect(result.current.id).toBe('dark');
    expect(getRuntimeTheme().colors.id).toBe('normal');
  });

  it('treats "auto" or an unknown preference as automatic and re-renders when it changes', () => {
    ThemeStore.set(ThemeKeys.preferredAppColorScheme, 'auto');
    const { result } = renderHook(() => [useAppColorScheme(), useTheme()] as const);
    expect(result.current[0]).toBe('auto');
    act(() => ThemeStore.set(ThemeKeys.preferredAppColorScheme, 'dark'));
    expect(result.current[0]).toBe('dark');
    expect(result.current[1].colors.id).toBe('dark');
    expect(result.current[1].overlayColor).toBe('#00000066');
  });

  it.each([
    ['dark', 'dark'],
    ['unknown', 'normal'],
  ])('a stored palette id %j for the light scheme gives the %s palette', (id, palette) => {
    ThemeStore.set(ThemeKeys.preferredAppColorScheme, 'light');
    ThemeStore.set(ThemeKeys.paletteId('light'), id);
    const { result } = renderHook(() => useTheme());
    expect(result.current.colors.id).toBe(palette);
    expect(result.current.styles).toEqual({ id: 'normal', name: '默认' });
  });
});

describe('layout class', () => {
  it.each([
    [800, 500, 'desktop'],
    [1920, 1080, 'desktop'],
    [799, 900, 'mobile'],
    [1200, 499, 'mobile'],
    [280, 600, 'mobile'],
  ])('%i×%i is %s', (width, height, style) => {
    expect(deviceStyleOf({ width, height })).toBe(style);
  });

  it('follows the stored root-view layout, else the window', () => {
    vi.spyOn(window, 'innerWidth', 'get').mockReturnValue(1024);
    vi.spyOn(window, 'innerHeight', 'get').mockReturnValue(768);
    const { result } = renderHook(() => useDeviceStyle());
    act(() => ThemeStore.set(ThemeKeys.rootViewDimensions, JSON.stringify({ width: 799, height: 900 })));
    expect(result.current).toBe('mobile');
    act(() => ThemeStore.set(ThemeKeys.rootViewDimensions, JSON.stringify({ width: 800, height: 500 })));
    expect(result.current).toBe('desktop');
  });

  it('renders no one again for a root-view layout of the size already in effect', () => {
    vi.spyOn(window, 'innerWidth', 'get').mockReturnValue(1024);
    vi.spyOn(window, 'innerHeight', 'get').mockReturnValue(768);
    let renders = 0;
    const { result } = renderHook(() => {
      renders++;
      return { style: useDeviceStyle(), setLayout: useRootViewDimensions()[1] };
    });
    const before = renders;
    // The root view's first report: the window's own size, at an offset.
    act(() => result.current.setLayout({ x: 0, y: 0, left: 0, top: 0, width: 1024, height: 768 }));
    expect(renders).toBe(before);
    expect(ThemeStore.getObjectWithDefault(ThemeKeys.rootViewDimensions, undefined)).toBeUndefined();

    act(() => result.current.setLayout({ width: 700, height: 768 }));
    expect(result.current.style).toBe('mobile');
    act(() => result.current.setLayout({ width: 700, height: 768 }));
    act(() => result.current.setLayout({ width: 1024, height: 768 }));
    expect(result.current.style).toBe('desktop');
    expect(ThemeStore.getObjectWithDefault(ThemeKeys.rootViewDimensions, undefined)).toEqual({ width: 1024, height: 768 });
  });
});
