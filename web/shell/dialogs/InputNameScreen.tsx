// The name sheet: one line of text, its length against the limit, and a button that hands the text
// over once the sheet has closed.
import { useEffect, useRef, useState } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../navigation';
import { BottomSheetFrame } from './BottomSheetFrame';
import { useDialogAction } from './dialogAction';
import { InputCounter } from './inputCounter';
import type { InputNameParams } from './dialogParams';

export function InputNameScreen() {
  const navigation = Navigation.useNavigation();
  const params = (Navigation.useRoute().params ?? {}) as InputNameParams;
  const { title, buttonText, placeholder, defaultValue = '', maxLength = 20, onSuccess } = params;
  const colors = UiKit.useThemeColors();
  const { close, closeThen } = useDialogAction();
  const [text, setText] = useState(defaultValue);
  const input = useRef<{ focus(): void; isFocused(): boolean }>(null);
  const blank = text.trim() === '';

  // Focus only once the sheet is in place: focusing during the slide scrolls the page under it.
  useEffect(
    () =>
      navigation.addListener('transitionEnd' as never, (event: { data?: { closing?: boolean } }) => {
        if (!event.data?.closing && !input.current?.isFocused()) input.current?.focus();
      }),
    [navigation],
  );

  // Going back starts closing the keyboard first.
  const submit = () => {
    if (!blank) closeThen(() => onSuccess?.(text));
  };

  return (
    <BottomSheetFrame>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <View style={styles.top}>
          <Text style={[UiKit.textStyles['font17-medium'], styles.title, { color: colors.text.primary }]}>{title}</Text>
          <UiKit.IconButton testID="sheet-close" icon="close" size={30} hoverEnabled style={styles.close} onPress={close} />
        </View>
        <View style={styles.middle}>
          <UiKit.TextInput
            ref={input}
            value={text}
            onChangeText={setText}
            placeholder={placeholder}
            maxLength={maxLength}
            // Enter on a blank text does nothing, not even leave the field.
            blurOnSubmit={false}
            onSubmitEditing={submit}
          />
          <InputCounter length={text.length} maxLength={maxLength} style={styles.counter} />
        </View>
        <View style={styles.bottom}>
          <UiKit.Button size="large" text={buttonText} disabled={blank} onPress={submit} />
        </View>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { height: 240, paddingTop: 8, paddingBottom: 20, borderRadius: 20 },
  top: { height: 30, justifyContent: 'center' },
  title: { textAlign: 'center' },
  close: { position: 'absolute', right: 8 },
  middle: { flex: 1, paddingHorizontal: 20, paddingTop: 35 },
  counter: { marginTop: 6, textAlign: 'right' },
  bottom: { alignItems: 'center' },
});
