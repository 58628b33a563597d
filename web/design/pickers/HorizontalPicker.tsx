// A horizontal snapping picker of short texts: seven slots with the chosen item in the middle one.
// The data are padded with three empty slots on each side so that the first and last items can
// reach the middle; settling on the trailing padding goes back to the first item.
import { useEffect, useEffectEvent, useState } from 'react';
import useEmblaCarousel from 'embla-carousel-react';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { itemLook } from './horizontalPickerLook';

export interface HorizontalPickerProps {
  data: readonly string[];
  defaultIndex?: number;
  onIndexChange?: (index: number) => void;
}

const slotWidth = 60;
const slotHeight = 50;
const visibleSlots = 7;
const padding = (visibleSlots - 1) / 2;

export function HorizontalPicker({ data, defaultIndex = 0, onIndexChange }: HorizontalPickerProps) {
  const colors = useThemeColors();
  const [viewport, carousel] = useEmblaCarousel({ axis: 'x', align: 'start', loop: false, containScroll: false, skipSnaps: false, startIndex: defaultIndex });
  // The fractional index of the item in the middle slot, followed while the strip moves.
  const [position, setPosition] = useState(defaultIndex);
  const report = useEffectEvent((index: number) => onIndexChange?.(index));

  useEffect(() => {
    if (!carousel) return;
    const follow = () => setPosition(carousel.scrollProgress() * (carousel.scrollSnapList().length - 1));
    const settle = () => {
      const index = carousel.selectedScrollSnap();
      if (index >= data.length) {
        carousel.scrollTo(0);
        report(0);
      } else {
        report(index);
      }
    };
    follow();
    carousel.on('scroll', follow).on('reInit', follow).on('settle', settle);
    return () => {
      carousel.off('scroll', follow).off('reInit', follow).off('settle', settle);
    };
  }, [carousel, data.length]);

  const slots = [...Array<undefined>(padding).fill(undefined), ...data, ...Array<undefined>(padding).fill(undefined)];
  return (
    <View style={[styles.box, { backgroundColor: colors.background.secondary }]}>
      <View ref={viewport} style={styles.strip}>
        <View style={styles.track}>
          {slots.map((text, slot) => {
            if (text === undefined) return <View key={slot} style={styles.slot} />;
            const index = slot - padding;
            const look = itemLook(index - position, colors);
            return (
              <Pressable
                key={slot}
                onPress={() => carousel?.scrollTo(index)}
                style={[styles.slot, { backgroundColor: look.backgroundColor, borderRadius: look.borderRadius }]}
              >
                <Text numberOfLines={1} style={[textStyles['font13-medium'], { color: look.color }]}>
                  {text}
                </Text>
              </Pressable>
            );
          })}
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  box: { borderRadius: 5, overflow: 'hidden', alignItems: 'center' },
  strip: { width: slotWidth * visibleSlots, height: slotHeight, overflow: 'hidden' },
  track: { flexDirection: 'row', height: slotHeight },
  slot: { width: slotWidth, height: slotHeight, flexShrink: 0, alignItems: 'center', justifyContent: 'center' },
});
