// A segmented row of labelled choices; values travel as text inside the row.
import { isEqual } from 'lodash';
import { StyleSheet, Text } from 'react-native';
import { ToggleButton as PaperToggleButton } from 'react-native-paper';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';

export interface ToggleButtonProps<T extends string | number> {
  data: { label: string; value: T }[];
  value: T;
  onValueChange: (value: T) => void;
}

export function ToggleButton<T extends string | number>({ data, value, onValueChange }: ToggleButtonProps<T>) {
  const colors = useThemeColors();
  const onChoose = (chosen: string | null) => {
    // Pressing the selected segment again would clear the row: ignore it.
    if (chosen === null) return;
    onValueChange((typeof value === 'number' ? parseInt(chosen, 10) : chosen) as T);
  };
  return (
    <PaperToggleButton.Row
      value={String(value)}
      onValueChange={onChoose}
      style={[styles.frame, { borderColor: colors.border.primary }]}
    >
      {data.map((entry) => {
        const selected = isEqual(entry.value, value);
        return (
          <PaperToggleButton
            key={String(entry.value)}
            value={String(entry.value)}
            rippleColor="transparent"
            style={[styles.segment, { backgroundColor: selected ? colors.semantic.brandSubtle : 'transparent' }]}
            icon={() => (
              <Text style={[textStyles['font12-medium'], { color: selected ? colors.text.primary : colors.text.secondary }]}>
                {entry.label}
              </Text>
            )}
          />
        );
      })}
    </PaperToggleButton.Row>
  );
}

const styles = StyleSheet.create({
  frame: { borderRadius: 6, borderWidth: StyleSheet.hairlineWidth, overflow: 'hidden' },
  segment: { width: 40, height: 24, margin: 0, borderWidth: 0, borderRadius: 0 },
});
