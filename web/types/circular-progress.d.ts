// The animated ring of the statistics page; the library ships no types.
declare module 'react-native-circular-progress' {
  import type { ComponentType, ReactNode } from 'react';
  import type { StyleProp, ViewStyle } from 'react-native';

  export interface AnimatedCircularProgressProps {
    size: number;
    width: number;
    fill: number;
    prefill?: number;
    tintColor?: string;
    backgroundColor?: string;
    lineCap?: 'butt' | 'round' | 'square';
    rotation?: number;
    duration?: number;
    style?: StyleProp<ViewStyle>;
    children?: (fill: number) => ReactNode;
  }

  export const AnimatedCircularProgress: ComponentType<AnimatedCircularProgressProps>;
}
