// The side lists as a floating card over the editor: on narrow windows, and on the desktop in
// focus mode, where the side bar is hidden. A press beside the card closes it. On the desktop the
// book's header stays above the card, so its own window buttons stay too, in place of the title bar.
import { Pressable, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { BookSettings } from '../../books/bookSettings';
import { UiKit } from '../../design';
import { Navigation, ScreenOptions } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { EditorSettings } from '../editorSettings';
import { LazySideListTabs } from './lazySideListTabs';
import { sideListWidth } from './ChapterSideBar';

export function FloatChapterScreen() {
  const desktop = UiKit.useDesktopStyle();
  const focusMode = BookSettings.useEditorFocusMode();
  const insets = useSafeAreaInsets();
  const shown = !desktop || focusMode;
  EditorSettings.useAutoHideStandardWindowButton(Navigation.useIsFocused() && shown);
  if (!shown) return null;
  return (
    <View style={styles.page} testID="screen-FloatChapter">
      <Pressable style={StyleSheet.absoluteFill} onPress={() => Router.goBack()} accessibilityLabel="关闭" />
      <View
        style={[
          styles.card,
          {
            marginLeft: 16 + insets.left,
            paddingTop: (desktop ? ScreenOptions.headerHeight : 16) + insets.top,
            paddingBottom: 16 + insets.bottom,
          },
        ]}
      >
        <View style={styles.clip}>
          <LazySideListTabs />
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1, backgroundColor: 'transparent' },
  card: { position: 'absolute', top: 0, bottom: 0, left: 0, width: sideListWidth },
  clip: { flex: 1, borderRadius: 20, overflow: 'hidden' },
});
