// The header and the help line of the security screens (verification, new e-mail, new password).
import { StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../../design';
import { AppActions } from '../appActions';
import { TitledHeader } from '../login/TitledHeader';

export function SecurityHeader({ title, message }: { title: string; message: string }) {
  const colors = UiKit.useThemeColors();
  return (
    <TitledHeader
      title={title}
      message={message}
      containerStyle={styles.header}
      titleStyle={[UiKit.textStyles['font28-medium'], { color: colors.text.primary }]}
      messageStyle={[UiKit.textStyles.font13, styles.message, { color: colors.text.primary }]}
    />
  );
}

/** "无法收到验证码？联系我们" at the foot of the screen, the second part opening the community group. */
export function CodeHelpFooter() {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const { bottom } = useSafeAreaInsets();
  return (
    <View style={styles.bottom}>
      <Text style={[UiKit.textStyles['font12-medium'], styles.footer, { color: colors.text.secondary, marginBottom: desktop ? 0 : bottom }]}>
        无法收到验证码？
        <Text style={{ color: colors.semantic.brand }} onPress={AppActions.joinQQGroup}>
          联系我们
        </Text>
      </Text>
    </View>
  );
}

const styles = StyleSheet.create({
  header: { height: 'auto', marginBottom: 20 },
  message: { marginTop: 12, lineHeight: 18 },
  bottom: { flex: 1, justifyContent: 'flex-end' },
  footer: { textAlign: 'center', lineHeight: 60 },
});
