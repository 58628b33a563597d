// The punctuation bar that rides on an on-screen keyboard: settings, the symbols, and a button
// that puts the keyboard away. Without such a keyboard (always on the desktop) it waits out of view
// below the screen's bottom edge.
import { useEffect, useRef } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';
import { EventBus } from '../shell/eventBus';
import { KeyboardHelper } from '../shell/keyboardHelper';
import { Router } from '../shell/router';
import { useOnScreenKeyboardHeight } from './onScreenKeyboard';
import { punctuationSymbols } from './punctuation';

export const punctuationBarHeight = 42;

/** Pressing the bar must leave the focus, the caret and any composition in the editor. */
function useKeepsEditorFocus() {
  const bar = useRef<HTMLElement>(null);
  useEffect(() => {
    const node = bar.current;
    const keep = (event: Event) => event.preventDefault();
    node?.addEventListener('mousedown', keep);
    return () => node?.removeEventListener('mousedown', keep);
  }, []);
  return bar;
}

export function PunctuationBar() {
  const { colors } = UiKit.useTheme();
  const keyboardHeight = useOnScreenKeyboardHeight(!UiKit.useDesktopStyle());
  const bar = useKeepsEditorFocus();
  const position = keyboardHeight > 0 ? { bottom: keyboardHeight } : { bottom: 0, transform: [{ translateY: punctuationBarHeight }] };
  return (
    <View
      ref={bar as never}
      testID="punctuation-bar"
      style={[styles.bar, position, { backgroundColor: colors.background.primary, boxShadow: colors.shadow.primary } as never]}
    >
      <UiKit.IconButton
        icon="keyboard_setting"
        iconSize={30}
        iconColor={colors.text.primary}
        containerColor="transparent"
        onPress={() => void KeyboardHelper.dismiss().then(Router.openEditorSetting)}
      />
      <ScrollView horizontal showsHorizontalScrollIndicator={false} style={styles.symbols} contentContainerStyle={styles.symbolRow}>
        {punctuationSymbols.map((symbol) => (
          <Pressable key={symbol} accessibilityRole="button" testID={`punctuation-${symbol}`} style={styles.symbol} onPress={() => EventBus.emit('insertSymbol', symbol)}>
            <Text style={[UiKit.textStyles.font16, { color: colors.text.primary }]}>{symbol}</Text>
          </Pressable>
        ))}
      </ScrollView>
      <UiKit.IconButton icon="keyboard_hide" iconSize={30} iconColor={colors.text.primary} containerColor="transparent" onPress={() => void KeyboardHelper.dismiss()} />
    </View>
  );
}

const styles = StyleSheet.create({
  bar: { position: 'absolute', left: 0, right: 0, height: punctuationBarHeight, flexDirection: 'row', alignItems: 'center', justifyContent: 'center', paddingHorizontal: 6 },
  symbols: { flex: 1, height: '100%' },
  symbolRow: { alignItems: 'stretch' },
  symbol: { height: '100%', paddingHorizontal: 10, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
});
