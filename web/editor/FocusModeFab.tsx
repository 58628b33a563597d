// The floating button of focus mode: with the header gone, it is the way to the chapter list and
// the way out.
import { useState } from 'react';
import { Pressable, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { BookService } from '../books/BookService';
import { UiKit } from '../design';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';

function FabButton({ icon, iconSize, testID, onPress }: { icon: string; iconSize: number; testID: string; onPress: () => void }) {
  const { colors } = UiKit.useTheme();
  return (
    <Pressable
      accessibilityRole="button"
      testID={testID}
      onPress={onPress}
      style={[styles.button, { backgroundColor: colors.background.secondary, boxShadow: colors.shadow.primary } as never]}
    >
      <UiKit.Icon icon={icon} size={iconSize} color={colors.text.primary} />
    </Pressable>
  );
}

export function FocusModeFab() {
  const focusMode = BookService.useEditorFocusMode();
  const focused = Navigation.useIsFocused();
  const insets = useSafeAreaInsets();
  const [open, setOpen] = useState(false);
  if (!focusMode || !focused) return null;
  const run = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  return (
    <View style={[styles.group, { bottom: 16 + insets.bottom }]} testID="focus-mode-fab">
      {open && (
        <>
          <FabButton icon="nav_chapter_fill" iconSize={20} testID="focus-mode-chapters" onPress={run(Router.openFloatChapter)} />
          <FabButton icon="quarn-unfocus_mode" iconSize={20} testID="focus-mode-leave" onPress={run(BookService.toggleEditorFocusMode)} />
        </>
      )}
      <FabButton icon={open ? 'close' : 'menu'} iconSize={open ? 25 : 18} testID="focus-mode-menu" onPress={() => setOpen(!open)} />
    </View>
  );
}

const styles = StyleSheet.create({
  group: { position: 'absolute', right: 16, alignItems: 'center', gap: 12 },
  button: { width: 36, height: 36, borderRadius: 10, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
});
