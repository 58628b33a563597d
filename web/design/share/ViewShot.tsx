// The capture engine: a view whose rendered content becomes a PNG image at twice its size.
import { useImperativeHandle, useRef, type Ref } from 'react';
import { View, type ViewProps } from 'react-native';
import { loadScreenshotLibrary } from './screenshotLibrary';

/**
 * Receives a capture: `uri` is an object URL of the image, valid only during this call (it is
 * revoked as soon as the callback returns); `image` is the PNG itself, for a consumer that saves or
 * shares it after the call.
 */
export type CaptureCallback = (uri: string, image: Blob) => void;

export interface ViewShotHandle {
  /** Renders the view and hands the image to `onCapture`; a failed rendering calls nothing. */
  capture(): Promise<void>;
}

export interface ViewShotProps extends ViewProps {
  ref?: Ref<ViewShotHandle>;
  onCapture?: CaptureCallback;
}

/** A rendering still unfinished after this long has failed: the writer gets an error, not a wait. */
export const captureTimeoutMs = 45_000;

/** Renders `element` to a PNG at twice its offset size; undefined when the rendering fails. */
async function renderTwiceSize(element: HTMLElement): Promise<Blob | undefined> {
  const width = element.offsetWidth;
  const height = element.offsetHeight;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timedOut = new Promise<undefined>((resolve) => {
    timer = setTimeout(() => resolve(undefined), captureTimeoutMs);
  });
  try {
    const { domToBlob } = await loadScreenshotLibrary();
    const rendering = domToBlob(element, {
      type: 'image/png',
      width: width * 2,
      height: height * 2,
      style: { transform: 'scale(2)', transformOrigin: 'top left', width: `${width}px`, height: `${height}px` },
      // WebKit passes for Safari, where the library redraws the whole picture once for every image
      // in it, 100 ms and more apart, against Safari drawing images not yet decoded. Every image
      // is inlined as data before the picture is drawn, and on a long page each redraw lays the
      // page out again: a share image then takes minutes instead of seconds.
      features: { fixSvgXmlDecode: false },
    });
    return await Promise.race([rendering, timedOut]);
  } catch {
    return undefined;
  } finally {
    clearTimeout(timer);
  }
}

export async function captureElement(element: HTMLElement | null, onCapture: CaptureCallback | undefined): Promise<void> {
  if (!element) return;
  const image = await renderTwiceSize(element);
  if (!image || !onCapture) return;
  const uri = URL.createObjectURL(image);
  try {
    onCapture(uri, image);
  } finally {
    URL.revokeObjectURL(uri);
  }
}

export function ViewShot({ ref, onCapture, ...viewProps }: ViewShotProps) {
  // On the page a view's instance is its DOM element.
  const view = useRef<HTMLElement>(null);
  useImperativeHandle(
    ref,
    () => ({ capture: () => captureElement(view.current, onCapture) }),
    [onCapture],
  );
  return <View ref={view} {...viewProps} />;
}
