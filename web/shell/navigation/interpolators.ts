// Transition curves of cards, their overlays and headers.
import { Animated } from 'react-native';
import type { StackCardInterpolationProps, StackHeaderInterpolationProps } from '@react-navigation/stack';

const clamp = 'clamp' as const;

function forHorizontalIOS({ current, next, inverted, layouts: { screen } }: StackCardInterpolationProps) {
  const translateFocused = Animated.multiply(
    current.progress.interpolate({ inputRange: [0, 1], outputRange: [screen.width, 0], extrapolate: clamp }),
    inverted,
  );
  const translateUnfocused = next
    ? Animated.multiply(
        next.progress.interpolate({ inputRange: [0, 1], outputRange: [0, screen.width * -0.3], extrapolate: clamp }),
        inverted,
      )
    : 0;
  return {
    cardStyle: { transform: [{ translateX: translateFocused }, { translateX: translateUnfocused }] },
    overlayStyle: {
      opacity: current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 1], extrapolate: clamp }),
      transform: [{ translateX: translateUnfocused }],
    },
    shadowStyle: {
      shadowOpacity: current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 0.3], extrapolate: clamp }),
    },
  };
}

function forHorizontalIOSInverted({ current, inverted, layouts: { screen } }: StackCardInterpolationProps) {
  const translateX = Animated.multiply(
    current.progress.interpolate({ inputRange: [0, 1], outputRange: [-screen.width, 0], extrapolate: clamp }),
    inverted,
  );
  return {
    cardStyle: { transform: [{ translateX }] },
    overlayStyle: { opacity: current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 1], extrapolate: clamp }) },
    shadowStyle: {
      shadowOpacity: current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 0.3], extrapolate: clamp }),
    },
  };
}

function forVerticalIOS({ current, inverted, layouts: { screen } }: StackCardInterpolationProps) {
  const translateY = Animated.multiply(
    current.progress.interpolate({ inputRange: [0, 1], outputRange: [screen.height, 0], extrapolate: clamp }),
    inverted,
  );
  return {
    cardStyle: { transform: [{ translateY }] },
    overlayStyle: { opacity: current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 1], extrapolate: clamp }) },
  };
}

function forFadeFromCenter({ current }: StackCardInterpolationProps) {
  return {
    cardStyle: {
      opacity: current.progress.interpolate({ inputRange: [0, 0.5, 0.9, 1], outputRange: [0, 0.25, 0.7, 1], extrapolate: clamp }),
    },
    overlayStyle: { opacity: current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 1], extrapolate: clamp }) },
  };
}

export const CardInterpolators = { forHorizontalIOS, forHorizontalIOSInverted, forVerticalIOS, forFadeFromCenter };

function forSlideLeft({ current, next, layouts: { screen } }: StackHeaderInterpolationProps) {
  const progress = Animated.add(
    current.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 1], extrapolate: clamp }),
    next ? next.progress.interpolate({ inputRange: [0, 1], outputRange: [0, 1], extrapolate: clamp }) : 0,
  );
  const translateX = progress.interpolate({ inputRange: [0, 1, 2], outputRange: [screen.width, 0, screen.width * -0.3] });
  const style = { transform: [{ translateX }] };
  return { leftButtonStyle: style, rightButtonStyle: style, titleStyle: style, backgroundStyle: style };
}

export const HeaderInterpolators = { forSlideLeft };
