// A horizontal snapping picker of short texts: seven slots with the chosen item in the middle one.
// The data are padded with three empty slots on each side so that the first and last items can
// reach the middle; settling on the trailing padding goes back to the first item.
import { useRef, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { Carousel, type CarouselHandle } from './Carousel';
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
  const carousel = useRef<CarouselHandle>(null);
  // The fractional index of the item in the middle slot, followed while the strip moves.
  const [position, setPosition] = useState(defaultIndex);

  // With the padding, the slot at the strip's start holds the item shown in the middle.
  const settle = (index: number) => {
    if (index >= data.length) {
      carousel.current?.scrollTo(0);
      onIndexChange?.(0);
    } else {
      onIndexChange?.(index);
    }
  };

  const slots = [...Array<undefined>(padding).fill(undefined), ...data, ...Array<undefined>(padding).fill(undefined)];
  return (
    <View style={[styles.box, { backgroundColor: colors.background.secondary }]}>
      <Carousel
        ref={carousel}
        data={slots}
        itemWidth={slotWidth}
        defaultIndex={defaultIndex}
        onProgressChange={setPosition}
        onSnapToItem={settle}
        style={styles.strip}
        renderItem={({ item: text, index: slot }) => {
          if (text === undefined) return null;
          const index = slot - padding;
          const look = itemLook(index - position, colors);
          return (
            <Pressable
              onPress={() => carousel.current?.scrollTo(index)}
              style={[styles.slot, { backgroundColor: look.backgroundColor, borderRadius: look.borderRadius }]}
            >
              <Text numberOfLines={1} style={[textStyles['font13-medium'], { color: look.color }]}>
                {text}
              </Text>
            </Pressable>
          );
        }}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  box: { borderRadius: 5, overflow: 'hidden', alignItems: 'center' },
  strip: { width: slotWidth * visibleSlots, height: slotHeight },
  slot: { flex: 1, alignItems: 'center', justifyContent: 'center' },
});
