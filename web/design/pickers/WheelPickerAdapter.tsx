// A vertical wheel of text options. Each text is both label and value, so the wheel reports a text
// and the adapter turns it back into an index; with repeated texts that is the first of them.
import { WheelPicker, WheelPickerWrapper, type WheelPickerOption } from '@ncdai/react-wheel-picker';
import { useMemo } from 'react';

export interface WheelPickerAdapterProps {
  index: number;
  options: readonly string[];
  onIndexChange?: (index: number) => void;
  /** Accepted for the callers' sake; the wheel's look comes from the page style sheet. */
  color?: string;
  indicatorColor?: string;
}

const wheelRowHeight = 48;
const wheelVisibleRows = 12;

export function WheelPickerAdapter({ index, options, onIndexChange }: WheelPickerAdapterProps) {
  const items = useMemo<WheelPickerOption[]>(() => options.map((text) => ({ label: text, value: text })), [options]);
  return (
    <WheelPickerWrapper>
      <WheelPicker
        options={items}
        value={options[index]}
        optionItemHeight={wheelRowHeight}
        visibleCount={wheelVisibleRows}
        onValueChange={(text) => onIndexChange?.(options.indexOf(text))}
      />
    </WheelPickerWrapper>
  );
}
