// The window's safe-area insets. On macOS the top inset belongs to the window buttons, so the
// caller says what to use instead.
import { useSafeAreaInsets, type EdgeInsets } from 'react-native-safe-area-context';
import { DeviceInfo } from './deviceInfo';

export function useWindowInsets(top?: number): EdgeInsets {
  const insets = useSafeAreaInsets();
  return DeviceInfo.isMacosPlatform() ? { ...insets, top: top ?? 0 } : insets;
}
