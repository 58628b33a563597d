// The kit's wheel picker: the adapter with the palette's text and indicator colours.
import { useThemeColors } from '../theme/theme';
import { WheelPickerAdapter, type WheelPickerAdapterProps } from './WheelPickerAdapter';

export function Wheely(props: WheelPickerAdapterProps) {
  const colors = useThemeColors();
  return <WheelPickerAdapter color={colors.text.primary} indicatorColor={colors.background.secondary} {...props} />;
}
