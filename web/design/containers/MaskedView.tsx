// Shows its children through the shape of another element: the mask element is drawn invisibly,
// rendered to a PNG image, and that image becomes the children's CSS mask. It is rendered again
// whenever the mask element changes size or is replaced.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { StyleSheet, View, type StyleProp, type ViewStyle } from 'react-native';
import { loadScreenshotLibrary } from '../share/screenshotLibrary';

export interface MaskedViewProps {
  maskElement: ReactNode;
  children?: ReactNode;
  style?: StyleProp<ViewStyle>;
}

/** Until the first image is ready nothing shows through. */
const emptyMask = 'linear-gradient(transparent, transparent)';

export function MaskedView({ maskElement, children, style }: MaskedViewProps) {
  // On the page a view's instance is its DOM element.
  const mask = useRef<HTMLElement>(null);
  const [image, setImage] = useState<string>();

  useEffect(() => {
    const element = mask.current;
    if (!element) return;
    let latest = 0;
    const render = async () => {
      const ticket = ++latest;
      try {
        const { domToPng } = await loadScreenshotLibrary();
        const png = await domToPng(element);
        // A slower earlier rendering never replaces a newer one, nor lands after unmount.
        if (ticket === latest) setImage(png);
      } catch {
        // The previous mask stays until a rendering succeeds.
      }
    };
    // An observer reports the element's size once as it starts, so this also draws the first mask.
    const observer = new ResizeObserver(() => void render());
    observer.observe(element);
    return () => {
      latest = -1;
      observer.disconnect();
    };
  }, [maskElement]);

  const maskStyle = { mask: image ? `url(${image}) center no-repeat` : emptyMask } as ViewStyle;
  return (
    <View style={style}>
      {/* Invisible and out of the flow; the opacity sits on a wrapper so the rendered copy is opaque. */}
      <View style={styles.hidden} aria-hidden>
        <View ref={mask} style={StyleSheet.absoluteFill}>
          {maskElement}
        </View>
      </View>
      <View style={[styles.fill, maskStyle]}>{children}</View>
    </View>
  );
}

const styles = StyleSheet.create({
  hidden: { ...StyleSheet.absoluteFillObject, opacity: 0, pointerEvents: 'none' },
  fill: { flex: 1 },
});
