// The window's safe-area insets. On macOS the top inset belongs to the window buttons, so the
// caller says what to use instead.
import { useSafeAreaInsets, type EdgeInsets } from 'react-native-safe-area-context';
import { DeviceInfo } from './deviceInfo';

export function useWindowInsets(top?: number): EdgeInsets {
  const insets = useSafeAreaInsets();
  return DeviceInfo.isMacosPlatform() ? { ...insets, top: top ?? 0 } : insets;
}

/** The bottom padding that keeps scrolled content clear of the compact layout's floating tab bar. */
export function useBottomInset(desktop: boolean): number {
  const bottom = useSafeAreaInsets().bottom;
  return desktop ? 30 : 100 + bottom;
}
