// A loading placeholder: a grey box across which a lighter band sweeps from left to right, again
// and again.
import { useEffect } from 'react';
import { StyleSheet, View, type DimensionValue, type StyleProp, type ViewStyle } from 'react-native';
import Animated, { Easing, cancelAnimation, useAnimatedStyle, useSharedValue, withRepeat, withTiming } from 'react-native-reanimated';
import { useThemeColors } from '../theme/theme';

export interface GradientShimmerProps {
  width?: DimensionValue;
  height?: DimensionValue;
  style?: StyleProp<ViewStyle>;
}

const shimmerBandWidth = 200;
const shimmerSweepMs = 1500;

/** The band's left edge over one sweep: from a band's width left of the box to as far past it. */
function shimmerTravel(width: DimensionValue | undefined): [number, number] {
  const boxWidth = typeof width === 'number' ? width : 100;
  return [-shimmerBandWidth, boxWidth + shimmerBandWidth];
}

export function GradientShimmer({ width, height, style }: GradientShimmerProps) {
  const colors = useThemeColors();
  const [from, to] = shimmerTravel(width);
  const progress = useSharedValue(0);
  useEffect(() => {
    progress.value = withRepeat(withTiming(1, { duration: shimmerSweepMs, easing: Easing.linear }), -1, false);
    return () => cancelAnimation(progress);
  }, [progress]);
  // Without a worklet compiler pass, the dependency list is what the page watches.
  const bandStyle = useAnimatedStyle(() => ({ transform: [{ translateX: from + progress.value * (to - from) }] }), [progress, from, to]);
  const { lightGray, light } = colors.text;
  return (
    <View style={[styles.box, { width, height, backgroundColor: lightGray }, style]}>
      <Animated.View
        style={[
          styles.band,
          { backgroundImage: `linear-gradient(to right, ${lightGray} 0%, ${light} 35%, ${light} 65%, ${lightGray} 100%)` } as ViewStyle,
          bandStyle,
        ]}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  box: { overflow: 'hidden' },
  band: { position: 'absolute', top: 0, bottom: 0, left: 0, width: shimmerBandWidth },
});
