// The colour-scheme choice: light, dark, or following the system; it applies everywhere at once.
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../design';
import { DeviceInfo } from '../shell/deviceInfo';
import { Router } from '../shell/router';

const title = '请选择主题模式';

export function ThemeScreen() {
  const colors = UiKit.useThemeColors();
  const scheme = UiKit.useAppColorScheme();
  // Where the keyboard is on screen the wheel serves better than a dropdown.
  const openWheel = () =>
    Router.openWheelPicker({
      title,
      options: [...UiKit.appColorSchemeNames],
      index: UiKit.appColorSchemes.indexOf(scheme),
      onIndexChanged: (index) => UiKit.setAppColorScheme(UiKit.appColorSchemes[index]),
    });
  return (
    <View testID="screen-Theme" style={styles.page}>
      <UiKit.ListItem
        text="主题模式"
        onPress={() => {}}
        style={{ backgroundColor: colors.background.primary }}
        right={
          <UiKit.Dropdown
            data={UiKit.appColorSchemeOptions}
            value={scheme}
            placeholder={title}
            disabled={DeviceInfo.isVirtualKeyboard()}
            onPress={openWheel}
            onChange={UiKit.setAppColorScheme}
            style={styles.dropdown}
            itemContainerStyle={styles.item}
          />
        }
      />
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1 },
  dropdown: { width: 120, height: 44, marginRight: 16 },
  item: { height: 44 },
});
