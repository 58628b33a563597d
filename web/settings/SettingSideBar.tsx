// The desktop column of the settings menu beside the settings pages; nothing in the compact layout.
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../design';
import { SettingMenu } from './SettingMenu';

export function SettingSideBar() {
  const desktop = UiKit.useDesktopStyle();
  if (!desktop) return null;
  return (
    <View style={styles.column}>
      <SettingMenu />
    </View>
  );
}

const styles = StyleSheet.create({
  column: { width: '40%', minWidth: 230, maxWidth: 360, height: '100%', zIndex: 2 },
});
