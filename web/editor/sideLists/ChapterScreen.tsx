// The book's first screen: on the desktop a welcome surface beside the side bar's lists, with the
// focus-mode button in focus mode; on a narrow window, where there is no side bar, the lists
// themselves.
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../../shell/navigation';
import { EditorSettings } from '../editorSettings';
import { NoChapterWelcome } from '../NoChapterWelcome';
import { LazySideListTabs } from './lazySideListTabs';

export function ChapterScreen() {
  EditorSettings.useAutoHideStandardWindowButton(Navigation.useIsFocused());
  const desktop = UiKit.useDesktopStyle();
  return (
    <View style={styles.page} testID="screen-Chapter">
      {desktop ? <NoChapterWelcome /> : <LazySideListTabs />}
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1 },
});
