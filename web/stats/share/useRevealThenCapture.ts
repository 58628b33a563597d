// A share view's timing: it waits, invisible, until its sheet has slid in, fades in over 300 ms,
// then captures itself once. A capture that delivers no image says so in an error toast.
import { useEffect, useRef } from 'react';
import { Animated } from 'react-native';
import { Toast, type CaptureCallback } from '../../design';
import { Navigation } from '../../shell/navigation';

export const captureFailedText = '图片生成失败！';

/**
 * `capture` renders the view and hands the image to the view's capture callback; the returned
 * `onCapture` wraps `received`, which is the callback to give the view.
 */
export function useRevealThenCapture(capture: () => Promise<void> | undefined, received: CaptureCallback) {
  const navigation = Navigation.useNavigation();
  const opacity = useRef(new Animated.Value(0)).current;
  const delivered = useRef(false);
  const latest = useRef({ capture, received });
  latest.current = { capture, received };

  useEffect(() => {
    let done = false;
    const captureOnce = async () => {
      if (done) return;
      done = true;
      await latest.current.capture();
      if (!delivered.current) Toast.error(captureFailedText);
    };
    return navigation.addListener('transitionEnd' as never, (event: { data?: { closing?: boolean } }) => {
      if (event.data?.closing || done) return;
      Animated.timing(opacity, { toValue: 1, duration: 300, useNativeDriver: false }).start(({ finished }) => {
        if (finished) void captureOnce();
      });
    });
  }, [navigation, opacity]);

  const onCapture: CaptureCallback = (uri, image) => {
    delivered.current = true;
    latest.current.received(uri, image);
  };
  return { opacity, onCapture };
}
