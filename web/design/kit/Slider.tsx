// A value slider with a 36-high rounded track and a round thumb; values are reported as [value].
import { useRef, type ReactNode } from 'react';
import { StyleSheet, View, type StyleProp, type ViewStyle } from 'react-native';
import { useThemeColors } from '../theme/theme';

export interface SliderProps {
  value: number;
  minimumValue: number;
  maximumValue: number;
  step?: number;
  onValueChange?: (value: number[]) => void;
  renderThumbComponent?: (index: number) => ReactNode;
  thumbContainerStyle?: StyleProp<ViewStyle>;
}

const thumbSize = 36;

/** The value at a pointer position along the track, stepped and clamped. */
export function valueAt(fraction: number, min: number, max: number, step = 0): number {
  const raw = min + Math.min(1, Math.max(0, fraction)) * (max - min);
  const stepped = step > 0 ? min + Math.round((raw - min) / step) * step : raw;
  return Math.min(max, Math.max(min, stepped));
}

export function Slider({ value, minimumValue, maximumValue, step, onValueChange, renderThumbComponent, thumbContainerStyle }: SliderProps) {
  const colors = useThemeColors();
  const track = useRef<HTMLElement>(null);
  const span = maximumValue - minimumValue;
  const fraction = span > 0 ? (Math.min(maximumValue, Math.max(minimumValue, value)) - minimumValue) / span : 0;

  const report = (clientX: number) => {
    const box = track.current?.getBoundingClientRect();
    if (!box || box.width <= thumbSize) return;
    const next = valueAt((clientX - box.left - thumbSize / 2) / (box.width - thumbSize), minimumValue, maximumValue, step);
    if (next !== value) onValueChange?.([next]);
  };

  const onPointerDown = (event: PointerEvent) => {
    (event.currentTarget as HTMLElement).setPointerCapture?.(event.pointerId);
    report(event.clientX);
  };
  const onPointerMove = (event: PointerEvent) => {
    if ((event.currentTarget as HTMLElement).hasPointerCapture?.(event.pointerId)) report(event.clientX);
  };

  return (
    <View
      ref={track}
      style={[styles.track, { backgroundColor: colors.background.secondary }]}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
    >
      <View
        style={[
          styles.filled,
          {
            width: `calc(${thumbSize}px + (100% - ${thumbSize}px) * ${fraction})`,
            backgroundColor: value === minimumValue ? colors.background.secondary : colors.semantic.brand,
          },
        ]}
      />
      <View
        style={[
          styles.thumb,
          { left: `calc((100% - ${thumbSize}px) * ${fraction})`, backgroundColor: colors.background.primary, boxShadow: colors.shadow.primary },
          thumbContainerStyle,
        ]}
      >
        {renderThumbComponent?.(0)}
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  track: { height: thumbSize, borderRadius: 30, justifyContent: 'center', cursor: 'pointer', touchAction: 'none' },
  filled: { position: 'absolute', left: 0, top: 0, bottom: 0, borderTopLeftRadius: 30, borderBottomLeftRadius: 30 },
  thumb: { position: 'absolute', top: 0, width: thumbSize, height: thumbSize, borderRadius: 30, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
});
