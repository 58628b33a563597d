// The empty state: a looping animation, a message and an optional button, centred in its parent.
import { StyleSheet, Text, View, type StyleProp, type TextStyle, type ViewStyle } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { EmptyAnimation, type AnimationSource } from '../assets/Assets';
import { LottieAnimation } from '../assets/LottieAnimation';
import { Button } from '../kit/Button';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';

export interface EmptyProps {
  message?: string;
  buttonText?: string;
  onPress?: () => void;
  size?: number;
  source?: AnimationSource;
  messageStyle?: StyleProp<TextStyle>;
  containerStyle?: StyleProp<ViewStyle>;
}

export function Empty({ message, buttonText, onPress, size = 150, source = EmptyAnimation, messageStyle, containerStyle }: EmptyProps) {
  const colors = useThemeColors();
  const insets = useSafeAreaInsets();
  return (
    <View style={[styles.column, { paddingBottom: insets.bottom }, containerStyle]}>
      {/* The player letterboxes the square animation in a box twice as wide. */}
      <LottieAnimation source={source} style={{ width: size * 2, height: size, marginBottom: 15 }} />
      <Text style={[textStyles['font15-medium'], styles.message, { color: colors.text.primary }, messageStyle]}>{message}</Text>
      {buttonText !== undefined && (
        <Button size="small" text={buttonText} containerColor={colors.semantic.brandSecondary} containerStyle={styles.button} onPress={onPress} />
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  column: { flex: 1, alignItems: 'center', justifyContent: 'center', marginBottom: '10%' },
  message: { marginHorizontal: 30, marginBottom: 15 },
  button: { marginTop: 15 },
});
