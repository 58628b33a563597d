// Theme hooks: the resolved palette and style set, the layout class and the root view's size.
import { useCallback } from 'react';
import { useWindowDimensions } from 'react-native';
import { osColorScheme, paletteFor, resolveColorScheme, styleSetFor, toAppColorScheme } from './colorScheme';
import { deviceStyleOf, type DeviceStyle } from './layout';
import type { ThemePalette, ThemeStyleSet } from './palettes';
import { ThemeKeys, ThemeStore, type AppColorScheme, type ThemeName } from './themeStore';

export interface AppTheme {
  styles: ThemeStyleSet;
  colors: ThemePalette;
  desktopStyle: boolean;
  overlayColor: string;
}

export interface RootViewDimensions {
  x?: number;
  y?: number;
  width: number;
  height: number;
  left?: number;
  top?: number;
}

// A size stored by an earlier run must never decide the first frame: until the provider's root view
// reports its first layout, the window's size decides.
ThemeStore.remove(ThemeKeys.rootViewDimensions);

export function useAppColorScheme(): AppColorScheme {
  const [stored] = ThemeStore.useString(ThemeKeys.preferredAppColorScheme);
  return toAppColorScheme(stored);
}

export function setAppColorScheme(scheme: string): void {
  ThemeStore.set(ThemeKeys.preferredAppColorScheme, scheme);
}

function useResolvedScheme(): ThemeName {
  const [preference] = ThemeStore.useString(ThemeKeys.preferredAppColorScheme);
  const [systemDark] = ThemeStore.useBoolean(ThemeKeys.systemColorScheme);
  return resolveColorScheme(preference, systemDark);
}

export function useThemeColors(): ThemePalette {
  const scheme = useResolvedScheme();
  const [paletteId] = ThemeStore.useString(ThemeKeys.paletteId(scheme));
  return paletteFor(scheme, paletteId);
}

/**
 * The root view's size, and the setter its layout reports go to. A report of the size already in
 * effect is not stored: it would change no screen, yet render again every component that asks for
 * the device style, a long task just after the first screen has been drawn (the root view's first
 * report, the window's own size, comes in then).
 */
export function useRootViewDimensions() {
  const window = useWindowDimensions();
  const [stored, setStored] = ThemeStore.useObjectWithDefault<RootViewDimensions | undefined>(
    ThemeKeys.rootViewDimensions,
    undefined,
  );
  const dimensions: RootViewDimensions = stored ?? { width: window.width, height: window.height };
  const { width, height } = dimensions;
  const setLayout = useCallback(
    (layout: RootViewDimensions) => {
      if (layout.width !== width || layout.height !== height) setStored(layout);
    },
    [width, height, setStored],
  );
  return [dimensions, setLayout] as const;
}

export function useDeviceStyle(): DeviceStyle {
  const [dimensions] = useRootViewDimensions();
  return deviceStyleOf(dimensions);
}

export function useDesktopStyle(): boolean {
  return useDeviceStyle() === 'desktop';
}

export function useTheme(): AppTheme {
  const scheme = useResolvedScheme();
  const [styleSetId] = ThemeStore.useString(ThemeKeys.styleSetId(scheme));
  const colors = useThemeColors();
  const desktopStyle = useDesktopStyle();
  return { styles: styleSetFor(styleSetId), colors, desktopStyle, overlayColor: colors.overlay.primary };
}

/**
 * The theme for code outside a render (menus and sheets opened from handlers, navigation options).
 * Plain reads, no subscription; an automatic preference asks the OS directly.
 */
export function getRuntimeTheme(): { styles: ThemeStyleSet; colors: ThemePalette } {
  const preference = toAppColorScheme(ThemeStore.getString(ThemeKeys.preferredAppColorScheme));
  const scheme = preference === 'auto' ? osColorScheme() : preference;
  return {
    styles: styleSetFor(ThemeStore.getString(ThemeKeys.styleSetId(scheme))),
    colors: paletteFor(scheme, ThemeStore.getString(ThemeKeys.paletteId(scheme))),
  };
}
