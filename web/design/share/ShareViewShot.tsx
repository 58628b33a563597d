// A capturable share view: its content, clipped to its box, under a watermark while someone
// receives the capture.
import { useState, type ReactNode, type Ref } from 'react';
import { View, type StyleProp, type ViewStyle } from 'react-native';
import type { ImageSource } from './imageSource';
import { ViewShot, type CaptureCallback, type ViewShotHandle } from './ViewShot';
import { Watermark } from './Watermark';

export interface ShareViewShotProps {
  ref?: Ref<ViewShotHandle>;
  onCapture?: CaptureCallback;
  /** The watermark's text. */
  name?: string;
  /** The watermark's image. */
  source?: ImageSource;
  style?: StyleProp<ViewStyle>;
  children?: ReactNode;
}

export function ShareViewShot({ ref, onCapture, name, source, style, children }: ShareViewShotProps) {
  const [size, setSize] = useState({ width: 0, height: 0 });
  return (
    <ViewShot ref={ref} onCapture={onCapture}>
      <View
        style={[{ overflow: 'hidden' }, style]}
        onLayout={({ nativeEvent: { layout } }) => setSize({ width: layout.width, height: layout.height })}
      >
        {onCapture && <Watermark width={size.width} height={size.height} name={name} source={source} />}
        {children}
      </View>
    </ViewShot>
  );
}
