// A vertical wheel of text options. Each text is both label and value, so the wheel reports a text
// and the adapter turns it back into an index; with repeated texts that is the first of them.
//
// The wheel runs uncontrolled: in its controlled mode its keyboard handler keeps the first value it
// saw and so never reports a return to the starting option. An index the caller changes on its own
// (not one the wheel just reported) remounts the wheel at that option.
import { WheelPicker, WheelPickerWrapper, type WheelPickerOption } from '@ncdai/react-wheel-picker';
import { useMemo, useRef } from 'react';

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
  const shown = useRef({ index, mount: 0 });
  if (index !== shown.current.index) shown.current = { index, mount: shown.current.mount + 1 };
  const report = (text: string) => {
    const chosen = options.indexOf(text);
    shown.current = { ...shown.current, index: chosen };
    onIndexChange?.(chosen);
  };
  return (
    <WheelPickerWrapper>
      <WheelPicker
        key={shown.current.mount}
        options={items}
        defaultValue={options[index]}
        optionItemHeight={wheelRowHeight}
        visibleCount={wheelVisibleRows}
        onValueChange={report}
      />
    </WheelPickerWrapper>
  );
}
