// The first page of the settings stack: on the desktop a greeting beside the menu, compact the menu itself.
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../design';
import { SettingMenu } from './SettingMenu';

export function SettingRootScreen() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  return (
    <View testID="screen-Root" style={styles.page}>
      {desktop ? (
        <UiKit.Welcome message="砚舟，创作你的世界~" style={{ backgroundColor: colors.background.primary, paddingBottom: 90 }} />
      ) : (
        <SettingMenu />
      )}
    </View>
  );
}

const styles = StyleSheet.create({ page: { flex: 1 } });
