// The rows of the editor setting sheet's pages: a labelled picker, a labelled slider and a labelled
// colour grid. Each stores its choice at once; nothing is buffered.
import type { ReactNode } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';
import { colourChoices } from './colourChoices';

/** A label above a control, with a hairline below when `divided`. */
function LabelledRow({ label, divided, children }: { label: string; divided: boolean; children: ReactNode }) {
  const colors = UiKit.useThemeColors();
  return (
    <View testID={`setting-${label}`} style={[styles.row, divided && { borderBottomWidth: StyleSheet.hairlineWidth, borderBottomColor: colors.border.primary }]}>
      <Text style={[UiKit.textStyles['font12-medium'], styles.label, { color: colors.text.secondary }]}>{label}</Text>
      {children}
    </View>
  );
}

export interface PickerRowProps {
  label: string;
  options: readonly (string | number)[];
  index: number;
  onIndexChange: (index: number) => void;
}

export function PickerRow({ label, options, index, onIndexChange }: PickerRowProps) {
  return (
    <LabelledRow label={label} divided>
      <UiKit.HorizontalPicker data={options.map(String)} defaultIndex={Math.max(0, index)} onIndexChange={onIndexChange} />
    </LabelledRow>
  );
}

export interface SliderRowProps {
  label: string;
  value: number;
  minimum: number;
  maximum: number;
  onChange: (value: number) => void;
}

export function SliderRow({ label, value, minimum, maximum, onChange }: SliderRowProps) {
  const colors = UiKit.useThemeColors();
  return (
    <LabelledRow label={label} divided>
      <UiKit.Slider
        value={value}
        minimumValue={minimum}
        maximumValue={maximum}
        step={1}
        onValueChange={([next]) => {
          if (next !== value) onChange(next);
        }}
        renderThumbComponent={() => (
          <Text testID="slider-thumb-value" style={[UiKit.textStyles['font13-bold'], styles.thumbText, { color: colors.text.primary }]}>
            {value}
          </Text>
        )}
      />
    </LabelledRow>
  );
}

export interface ColourRowProps {
  label: string;
  /** The list's entries; the empty first one stands for `themeColour`. */
  entries: readonly string[];
  themeColour: string;
  stored: string | undefined;
  checkColour: string;
  /** Undefined removes the stored value. */
  onChange: (colour: string | undefined) => void;
}

export function ColourRow({ label, entries, themeColour, stored, checkColour, onChange }: ColourRowProps) {
  const colors = UiKit.useThemeColors();
  return (
    <LabelledRow label={label} divided={false}>
      <View style={[styles.gridBox, { borderColor: colors.border.primary }]}>
        <View style={styles.grid} testID="color_picker">
          {colourChoices(entries, themeColour, stored).map((choice, index) => (
            <Pressable
              key={index}
              testID={`colour-${choice.entry || 'theme'}`}
              aria-selected={choice.selected}
              disabled={choice.selected}
              onPress={() => onChange(choice.stores)}
              style={[styles.swatch, { backgroundColor: choice.drawn, borderColor: colors.border.primary }]}
            >
              {choice.selected && <UiKit.Icon icon="check" size={18} color={checkColour} />}
            </Pressable>
          ))}
        </View>
      </View>
    </LabelledRow>
  );
}

const swatchSize = 32;
const spacing = 10;

const styles = StyleSheet.create({
  row: { paddingVertical: 16 },
  label: { lineHeight: 25, marginBottom: 7 },
  thumbText: { textAlign: 'center' },
  gridBox: { borderWidth: StyleSheet.hairlineWidth, borderRadius: 5, overflow: 'hidden', padding: spacing },
  grid: { flexDirection: 'row', flexWrap: 'wrap', gap: spacing },
  swatch: {
    width: swatchSize,
    aspectRatio: 1,
    borderRadius: swatchSize / 2,
    borderWidth: StyleSheet.hairlineWidth,
    alignItems: 'center',
    justifyContent: 'center',
  },
});
