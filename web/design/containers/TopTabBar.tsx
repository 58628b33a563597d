// A strip of text tabs whose selected title grows, darkens and thickens, with a short bar under it.
import { useEffect, type ReactNode } from 'react';
import { Pressable, StyleSheet, View } from 'react-native';
import Animated, { Easing, interpolateColor, useAnimatedStyle, useSharedValue, withTiming } from 'react-native-reanimated';
import { useThemeColors } from '../theme/theme';

export interface TopTabBarProps {
  data: readonly string[];
  index: number;
  onIndexChange?: (index: number) => void;
  right?: ReactNode;
}

const timing = { duration: 150, easing: Easing.inOut(Easing.ease) };

function Tab({ title, selected, onPress }: { title: string; selected: boolean; onPress: () => void }) {
  const colors = useThemeColors();
  const progress = useSharedValue(selected ? 1 : 0);
  useEffect(() => {
    progress.value = withTiming(selected ? 1 : 0, timing);
  }, [selected, progress]);
  const { secondary, primary } = colors.text;
  // Without a worklet compiler pass, the dependency lists are what the page watches.
  const titleStyle = useAnimatedStyle(
    () => ({
      fontSize: 15 + 2 * progress.value,
      color: interpolateColor(progress.value, [0, 1], [secondary, primary]),
      fontWeight: String(Math.round(500 + 200 * progress.value)) as '500',
    }),
    [progress, secondary, primary],
  );
  const indicatorStyle = useAnimatedStyle(() => ({ opacity: progress.value }), [progress]);
  return (
    <Pressable accessibilityRole="tab" aria-selected={selected} onPress={onPress} style={styles.tab}>
      <Animated.Text style={titleStyle}>{title}</Animated.Text>
      <Animated.View style={[styles.indicator, { backgroundColor: colors.semantic.brand }, indicatorStyle]} />
    </Pressable>
  );
}

export function TopTabBar({ data, index, onIndexChange, right }: TopTabBarProps) {
  const colors = useThemeColors();
  return (
    <View style={[styles.strip, { backgroundColor: colors.background.primary, borderBottomColor: colors.border.primary }]}>
      <View style={styles.tabs}>
        {data.map((title, position) => (
          <Tab key={position} title={title} selected={position === index} onPress={() => onIndexChange?.(position)} />
        ))}
      </View>
      <View style={styles.right}>{right}</View>
    </View>
  );
}

const styles = StyleSheet.create({
  strip: {
    height: 60,
    paddingLeft: 12,
    flexDirection: 'row',
    justifyContent: 'space-between',
    borderBottomWidth: StyleSheet.hairlineWidth,
  },
  tabs: { flexDirection: 'row', height: '100%' },
  tab: { height: '100%', paddingHorizontal: 12, alignItems: 'center', justifyContent: 'center' },
  indicator: { position: 'absolute', bottom: 7, width: 16, height: 3, borderRadius: 2 },
  right: { padding: 6, alignItems: 'center', justifyContent: 'center' },
});
