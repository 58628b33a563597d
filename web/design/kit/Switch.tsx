// A controlled switch: a press reports the negated value and changes nothing by itself.
import { useEffect } from 'react';
import { Pressable, type GestureResponderEvent, type StyleProp, type ViewStyle } from 'react-native';
import Animated, { Easing, interpolateColor, useAnimatedStyle, useSharedValue, withTiming } from 'react-native-reanimated';
import { useThemeColors } from '../theme/theme';
import { noDragRegion } from './appRegion';

export interface SwitchProps {
  value?: boolean;
  onChange?: (event: GestureResponderEvent & { nativeEvent: { target: number; value: boolean } }) => void;
  disabled?: boolean;
  size?: { width: number; height: number };
  edge?: number;
  trackColor?: { true?: string; false?: string };
  thumbColor?: string;
  hitSlop?: number;
  style?: StyleProp<ViewStyle>;
}

const timing = { duration: 300, easing: Easing.inOut(Easing.ease) };

export function Switch({ value = false, onChange, disabled, size = { width: 40, height: 20 }, edge = 2, trackColor, thumbColor, hitSlop = 10, style }: SwitchProps) {
  const colors = useThemeColors();
  const diameter = size.height - edge * 2;
  const offColor = disabled ? colors.text.light : (trackColor?.false ?? colors.text.gray);
  const onColor = disabled ? colors.text.light : (trackColor?.true ?? colors.semantic.brand);
  const progress = useSharedValue(value ? 1 : 0);

  useEffect(() => {
    progress.value = withTiming(value ? 1 : 0, timing);
  }, [value, progress]);

  // Explicit dependency lists: the bundle has no worklet compiler pass to find them, and on the page
  // they are what the style watches, so the shared value must be among them or the switch never moves.
  const trackStyle = useAnimatedStyle(
    () => ({ backgroundColor: interpolateColor(progress.value, [0, 1], [offColor, onColor]) }),
    [progress, offColor, onColor],
  );
  const travel = size.width - edge * 2 - diameter;
  const thumbStyle = useAnimatedStyle(() => ({ transform: [{ translateX: edge + progress.value * travel }] }), [progress, edge, travel]);

  return (
    <Pressable
      disabled={disabled}
      hitSlop={hitSlop}
      accessibilityRole="switch"
      dataSet={noDragRegion.dataSet}
      style={[style, noDragRegion.style]}
      onPress={(event) => onChange?.({ ...event, nativeEvent: { target: 0, value: !value } })}
    >
      <Animated.View style={[{ width: size.width, height: size.height, borderRadius: size.height / 2, justifyContent: 'center' }, trackStyle]}>
        <Animated.View
          style={[
            {
              width: diameter,
              height: diameter,
              borderRadius: diameter / 2,
              backgroundColor: disabled ? colors.text.lightGray : (thumbColor ?? colors.text.inverse),
            },
            thumbStyle,
          ]}
        />
      </Animated.View>
    </Pressable>
  );
}
