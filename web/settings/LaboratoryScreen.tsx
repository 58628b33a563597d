// Two maintenance rows for use under the guidance of our staff.
import { ScrollView, StyleSheet, View } from 'react-native';
import { useCurrentUserInfo } from '../account/loginState';
import { Toast, UiKit } from '../design';
import { recoverUserData } from '../data';
import { Alerts } from '../shell/dialogs/alerts';

const RECOVERY_PAUSE_MS = 1000;

function recoverData(userId: string | undefined): void {
  Toast.warning('数据找回中，请等待...', {
    duration: 0,
    onShown: () =>
      setTimeout(async () => {
        await recoverUserData(userId);
        Toast.info('没有可以找回的数据！');
      }, RECOVERY_PAUSE_MS),
  });
}

export function LaboratoryScreen() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const user = useCurrentUserInfo();
  const rows = [
    { text: '重置数据索引', onPress: Alerts.showResetDataIndex },
    { text: '数据找回', onPress: () => recoverData(user?.uuid) },
  ];
  return (
    <ScrollView testID="screen-Laboratory" style={{ backgroundColor: desktop ? colors.background.primary : colors.background.secondary }}>
      <View style={styles.header} />
      {rows.map((row) => (
        <UiKit.ListItem key={row.text} text={row.text} hoverEnabled={desktop} onPress={() => row.onPress()} />
      ))}
    </ScrollView>
  );
}

const styles = StyleSheet.create({ header: { height: 10 } });
