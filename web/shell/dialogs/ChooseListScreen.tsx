// The choice sheet: a list of texts, one of which is picked. Unlike the other input sheets it hands
// the choice over before it closes.
import { useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../navigation';
import { Router } from '../router';
import { BottomSheetFrame } from './BottomSheetFrame';
import { useDialogAction } from './dialogAction';
import { SheetHeader } from './SheetHeader';
import type { ChooseListParams } from './dialogParams';

export function ChooseListScreen() {
  const { title, data = [], defaultIndex, onSelectedIndex } = (Navigation.useRoute().params ?? {}) as ChooseListParams;
  const colors = UiKit.useThemeColors();
  const { run } = useDialogAction();
  const [selected, setSelected] = useState(defaultIndex);

  const submit = () => {
    if (selected === undefined) return;
    void run(() => {
      onSelectedIndex?.(selected);
      Router.goBack();
      return true;
    });
  };

  return (
    <BottomSheetFrame maxHeight={380}>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <SheetHeader title={title} submit={submit} submitDisabled={selected === defaultIndex} />
        <ScrollView contentContainerStyle={styles.list}>
          {data.map((text, index) => {
            const chosen = index === selected;
            return (
              <Pressable
                key={index}
                accessibilityRole="button"
                accessibilityState={{ selected: chosen }}
                onPress={() => setSelected(index)}
                style={[styles.row, chosen && { backgroundColor: colors.semantic.brandSubtle }]}
              >
                <Text
                  numberOfLines={1}
                  style={[UiKit.textStyles['font13-medium'], { color: chosen ? colors.semantic.brand : colors.text.primary }]}
                >
                  {text}
                </Text>
              </Pressable>
            );
          })}
        </ScrollView>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, overflow: 'hidden' },
  list: { paddingVertical: 10 },
  row: { height: 50, marginHorizontal: 16, paddingHorizontal: 12, borderRadius: 10, overflow: 'hidden', justifyContent: 'center', cursor: 'pointer' },
});
