// The content sheet: a longer text, the length of its trimmed text against the limit, "取消" and
// "完成", which hands the text over once the sheet has closed.
import { useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../navigation';
import { BottomSheetFrame } from './BottomSheetFrame';
import { useDialogAction } from './dialogAction';
import { InputCounter } from './inputCounter';
import type { InputContentParams } from './dialogParams';

export function InputContentScreen() {
  const params = (Navigation.useRoute().params ?? {}) as InputContentParams;
  const { placeholder, defaultValue = '', maxLength = 1000, onSuccess } = params;
  const colors = UiKit.useThemeColors();
  const { close, closeThen } = useDialogAction();
  const [text, setText] = useState(defaultValue);
  const trimmed = text.trim();

  // Going back starts closing the keyboard first.
  const submit = () => {
    if (trimmed !== '') closeThen(() => onSuccess?.(text));
  };

  return (
    <BottomSheetFrame maxHeight={380}>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <UiKit.MultilineTextInput
          value={text}
          onChangeText={setText}
          placeholder={placeholder}
          maxLength={maxLength}
          onSubmitEditing={submit}
          containerStyle={styles.box}
          style={[styles.area, { backgroundColor: colors.background.secondary }]}
        />
        <View style={styles.bottom}>
          <InputCounter length={trimmed.length} maxLength={maxLength} style={styles.counter} />
          <UiKit.HeaderTextButton text="取消" textColor={colors.text.gray} onPress={close} />
          <UiKit.HeaderTextButton text="完成" disabled={trimmed === ''} onPress={submit} />
        </View>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, paddingBottom: 10 },
  box: { flex: 1, backgroundColor: 'transparent', paddingBottom: 6 },
  area: { padding: 12, borderRadius: 10, minHeight: 0 },
  bottom: { flexDirection: 'row', justifyContent: 'flex-end', alignItems: 'center', paddingLeft: 16 },
  counter: { flex: 1 },
});
