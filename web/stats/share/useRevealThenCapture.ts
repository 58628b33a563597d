// A share view's timing: it waits, invisible, until its sheet has slid in, fades in over 300 ms,
// then captures itself once. A capture that delivers no image says so in an error toast.
import { useEffect, useRef, useState } from 'react';
import type { ViewStyle } from 'react-native';
import { Toast, type CaptureCallback } from '../../design';
import { Navigation } from '../../shell/navigation';

export const captureFailedText = '图片生成失败！';

const fadeMs = 300;

/**
 * `capture` renders the view and hands the image to the view's capture callback. Returns the
 * view's fading style and `onCapture`, the callback to give the view, which passes the image on to
 * `received`.
 */
export function useRevealThenCapture(capture: () => Promise<void> | undefined, received: CaptureCallback) {
  const navigation = Navigation.useNavigation();
  const [shown, setShown] = useState(false);
  const delivered = useRef(false);
  const latest = useRef({ capture, received });
  latest.current = { capture, received };

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const captureOnce = async () => {
      await latest.current.capture();
      if (!delivered.current) Toast.error(captureFailedText);
    };
    const unsubscribe = navigation.addListener('transitionEnd' as never, (event: { data?: { closing?: boolean } }) => {
      if (event.data?.closing || timer !== undefined) return;
      setShown(true);
      timer = setTimeout(() => void captureOnce(), fadeMs);
    });
    return () => {
      unsubscribe();
      clearTimeout(timer);
    };
  }, [navigation]);

  const onCapture: CaptureCallback = (uri, image) => {
    delivered.current = true;
    latest.current.received(uri, image);
  };
  const style: ViewStyle = { opacity: shown ? 1 : 0, transitionProperty: 'opacity', transitionDuration: `${fadeMs}ms` };
  return { style, onCapture };
}
