// The wheel sheet: one option picked on a wheel, handed over once the sheet has closed.
import { useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { UiKit, WheelPickerAdapter } from '../../design';
import { Navigation } from '../navigation';
import { BottomSheetFrame } from './BottomSheetFrame';
import { useDialogAction } from './dialogAction';
import { SheetHeader } from './SheetHeader';
import type { WheelPickerParams } from './dialogParams';

export function WheelPickerScreen() {
  const { title, index = 0, options = [], onIndexChanged } = (Navigation.useRoute().params ?? {}) as WheelPickerParams;
  const colors = UiKit.useThemeColors();
  const { closeThen } = useDialogAction();
  const [selected, setSelected] = useState(index);

  const submit = () => closeThen(() => onIndexChanged?.(selected));

  return (
    <BottomSheetFrame>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <SheetHeader title={title} submit={submit} submitDisabled={selected === index} />
        <View style={styles.wheel}>
          <WheelPickerAdapter
            index={selected}
            options={options}
            onIndexChange={setSelected}
            color={colors.text.primary}
            indicatorColor={colors.background.secondary}
          />
        </View>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 20, overflow: 'hidden' },
  wheel: { height: 200, paddingHorizontal: 20, justifyContent: 'center' },
});
