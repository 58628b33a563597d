// A side panel that opens and closes by animation: the outer view's width runs between 0 and the
// panel's width, and a left-hand panel's content slides in with it (a right-hand one is only
// uncovered). The open flag lives in the theme store under the panel's key.
import { useEffect, type ReactNode } from 'react';
import { StyleSheet, type StyleProp, type ViewProps, type ViewStyle } from 'react-native';
import Animated, { Easing, useAnimatedStyle, useSharedValue, withTiming, type SharedValue } from 'react-native-reanimated';
import { toggleSideBarVisible, useSideBarVisible } from './sideBarState';

const animationDuration = 300;
const timing = { duration: animationDuration, easing: Easing.inOut(Easing.ease) };

/** 0 while closed, 1 while open, running between them whenever the flag under `key` changes. */
function useOpenProgress(key: string): SharedValue<number> {
  const visible = useSideBarVisible(key);
  const progress = useSharedValue(visible ? 1 : 0);
  useEffect(() => {
    progress.value = withTiming(visible ? 1 : 0, timing);
  }, [visible, progress]);
  return progress;
}

/** Moves a toggle arrow horizontally from 0 (closed) to `distance` (open) with the panel. */
function useSideBarArrowAnimatedStyle(key: string, distance: number) {
  const progress = useOpenProgress(key);
  return useAnimatedStyle(() => ({ transform: [{ translateX: progress.value * distance }] }), [progress, distance]);
}

export interface SideBarProps extends ViewProps {
  width: number;
  uniqueKey: string;
  direction?: 'left' | 'right';
  containerStyle?: StyleProp<ViewStyle>;
  style?: StyleProp<ViewStyle>;
  children?: ReactNode;
}

function SideBarView({ width, uniqueKey, direction = 'left', containerStyle, style, children, ...viewProps }: SideBarProps) {
  const progress = useOpenProgress(uniqueKey);
  // Without a worklet compiler pass, the dependency lists are what the page watches: the shared
  // value must be in them or the style never moves.
  const outerStyle = useAnimatedStyle(() => ({ width: progress.value * width }), [progress, width]);
  const innerStyle = useAnimatedStyle(
    () => ({ transform: [{ translateX: direction === 'left' ? (progress.value - 1) * width : 0 }] }),
    [progress, width, direction],
  );
  return (
    <Animated.View style={[styles.outer, containerStyle, outerStyle]}>
      <Animated.View {...viewProps} style={[styles.inner, { width }, style, innerStyle]}>
        {children}
      </Animated.View>
    </Animated.View>
  );
}

export const SideBar = Object.assign(SideBarView, {
  animationDuration,
  useSideBarVisible,
  toggleSideBarVisible,
  useSideBarArrowAnimatedStyle,
});

const styles = StyleSheet.create({
  outer: { overflow: 'hidden' },
  inner: { height: '100%' },
});
