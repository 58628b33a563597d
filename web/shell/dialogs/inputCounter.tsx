// The "length/limit" line under the text fields of the input sheets.
import { Text, type StyleProp, type TextStyle } from 'react-native';
import { UiKit } from '../../design';

export function InputCounter({ length, maxLength, style }: { length: number; maxLength: number; style?: StyleProp<TextStyle> }) {
  const colors = UiKit.useThemeColors();
  return (
    <Text testID="input-counter" style={[UiKit.textStyles['font13-medium'], { color: colors.text.secondary }, style]}>
      {`${length}/${maxLength}`}
    </Text>
  );
}
