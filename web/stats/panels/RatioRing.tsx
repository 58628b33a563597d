// A ring that fills to a share of a total, with the share and the type's name in its centre.
import { StyleSheet, Text } from 'react-native';
import { AnimatedCircularProgress } from 'react-native-circular-progress';
import { UiKit } from '../../design';
import { ringLabel } from '../figures';

export interface RatioRingProps {
  /** A percentage. */
  progress: number;
  typeName: string;
  color: string;
}

export function RatioRing({ progress, typeName, color }: RatioRingProps) {
  const colors = UiKit.useThemeColors();
  const fill = Number.isFinite(progress) ? progress : 0;
  return (
    // A new share draws a new ring, which fills from empty again (the library's default: 500 ms, ease-out).
    <AnimatedCircularProgress
      key={fill}
      size={50}
      width={5}
      fill={fill}
      lineCap="round"
      tintColor={color}
      backgroundColor={colors.background.disabled}
    >
      {(running) => (
        <>
          <Text testID="ratio-ring-value" style={[UiKit.textStyles['font12-medium'], { color: colors.text.primary }]}>
            {ringLabel(running)}
          </Text>
          <Text style={[styles.name, { color: colors.text.secondary }]}>{typeName}占比</Text>
        </>
      )}
    </AnimatedCircularProgress>
  );
}

const styles = StyleSheet.create({
  name: { fontSize: 7 },
});
