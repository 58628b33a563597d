// A horizontal strip of equal-width items that snaps item by item, on the carousel library. It does
// not loop and stops at its ends; the item at its start is the current one. It reports where it
// stands while it moves and the item it settles on, and scrolls to an item when asked.
import useEmblaCarousel from 'embla-carousel-react';
import { useEffect, useEffectEvent, useImperativeHandle, type ReactNode, type Ref } from 'react';
import { StyleSheet, View, type StyleProp, type ViewStyle } from 'react-native';

export interface CarouselHandle {
  /** Scrolls, animated, until the item at `index` stands at the start. */
  scrollTo(index: number): void;
}

export interface CarouselProps<T> {
  data: readonly T[];
  itemWidth: number;
  renderItem: (info: { item: T; index: number }) => ReactNode;
  /** The item that stands at the start at first. */
  defaultIndex?: number;
  /** The fractional index of the item at the start, while the strip moves. */
  onProgressChange?: (position: number) => void;
  /** The index of the item at the start once the strip has come to rest. */
  onSnapToItem?: (index: number) => void;
  /** The visible window of the strip. */
  style?: StyleProp<ViewStyle>;
  ref?: Ref<CarouselHandle>;
}

export function Carousel<T>({ data, itemWidth, renderItem, defaultIndex = 0, onProgressChange, onSnapToItem, style, ref }: CarouselProps<T>) {
  const [viewport, carousel] = useEmblaCarousel({ axis: 'x', align: 'start', loop: false, containScroll: false, skipSnaps: false, startIndex: defaultIndex });
  const progress = useEffectEvent((position: number) => onProgressChange?.(position));
  const settle = useEffectEvent((index: number) => onSnapToItem?.(index));

  useEffect(() => {
    if (!carousel) return;
    const follow = () => progress(carousel.scrollProgress() * (carousel.scrollSnapList().length - 1));
    const rest = () => settle(carousel.selectedScrollSnap());
    follow();
    carousel.on('scroll', follow).on('reInit', follow).on('settle', rest);
    return () => {
      carousel.off('scroll', follow).off('reInit', follow).off('settle', rest);
    };
  }, [carousel]);

  useImperativeHandle(ref, () => ({ scrollTo: (index) => carousel?.scrollTo(index) }), [carousel]);

  return (
    <View ref={viewport} style={[styles.viewport, style]}>
      <View style={styles.track}>
        {data.map((item, index) => (
          <View key={index} style={[styles.item, { width: itemWidth }]}>
            {renderItem({ item, index })}
          </View>
        ))}
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  viewport: { overflow: 'hidden' },
  track: { flexDirection: 'row', height: '100%' },
  item: { height: '100%', flexShrink: 0 },
});
