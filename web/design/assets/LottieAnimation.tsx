// A looping Lottie animation. The player (and its renderer) loads on first use, so the start-up
// page carries none of it; until it is there the animation's box stays empty.
import { lazy, Suspense } from 'react';
import { View, type StyleProp, type ViewStyle } from 'react-native';
import type { AnimationSource } from './Assets';

const LottieView = lazy(() => import('./lottiePlayer'));

const fill = { width: '100%', height: '100%' };

export function LottieAnimation({ source, style }: { source: AnimationSource; style?: StyleProp<ViewStyle> }) {
  return (
    <View style={style}>
      <Suspense fallback={null}>
        <LottieView source={source} autoPlay loop webStyle={fill} />
      </Suspense>
    </View>
  );
}
