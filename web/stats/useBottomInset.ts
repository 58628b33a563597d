// Room under scrolled content for the floating tab bar of the compact layout.
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../design';

export function useBottomInset(): number {
  const { bottom } = useSafeAreaInsets();
  return UiKit.useDesktopStyle() ? 30 : 100 + bottom;
}
