// react-native-web's element factory: a DOM element that takes React Native props (style arrays
// and objects, testID) the way the library's own views do.
import type { ReactElement } from 'react';

declare module 'react-native' {
  export function unstable_createElement(type: string, props: Record<string, unknown>): ReactElement;
}
