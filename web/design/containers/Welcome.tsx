// The desktop welcome surface: a message painted with a warm-to-violet gradient, in the middle of
// an otherwise empty page.
import { StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import Svg, { Defs, LinearGradient, Rect, Stop } from 'react-native-svg';
import { useGradientId } from '../kit/rules';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { MaskedView } from './MaskedView';

export function Welcome({ message, style }: { message?: string; style?: StyleProp<ViewStyle> }) {
  const colors = useThemeColors();
  const insets = useSafeAreaInsets();
  const gradientId = useGradientId('grad');
  return (
    <View style={[styles.page, { backgroundColor: colors.background.secondary, paddingBottom: insets.bottom }, style]}>
      <MaskedView
        style={styles.box}
        maskElement={
          <View style={styles.centre}>
            <Text style={textStyles['font28-medium']}>{message}</Text>
          </View>
        }
      >
        <Svg width="100%" height="100%">
          <Defs>
            <LinearGradient id={gradientId} x1="0%" y1="0%" x2="100%" y2="0%">
              <Stop offset="0" stopColor="#ff7e5f" />
              <Stop offset="1" stopColor="#6a11cb" />
            </LinearGradient>
          </Defs>
          <Rect width="100%" height="100%" fill={`url(#${gradientId})`} />
        </Svg>
      </MaskedView>
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  box: { width: 300, height: 80 },
  centre: { flex: 1, alignItems: 'center', justifyContent: 'center' },
});
