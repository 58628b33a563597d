// What the book shows on the desktop while no chapter is open, on its chapter page and in the
// editor once its chapter is closed: the welcome, and in focus mode, where the header has no
// toolbar, the focus-mode button as the way to the chapter list and out of focus mode.
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../design';
import { FocusModeFab } from './FocusModeFab';

export function NoChapterWelcome() {
  return (
    <View style={styles.page}>
      <UiKit.Welcome message="砚舟，创作你的世界~" />
      <FocusModeFab />
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1 },
});
