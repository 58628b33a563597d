// Who we are: the logo, the version (with a badge when a newer one exists), the legal pages, the
// community group, and a way to check for updates.
import { Image, ScrollView, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { useCheckUpdate, useCheckUpdateQuery } from '../account/api/appHooks';
import { Assets, Toast, UiKit } from '../design';
import { AppActions } from '../account/appActions';
import { AppConfig } from '../shell/appConfig';
import { DeviceInfo } from '../shell/deviceInfo';
import { WebPages } from '../shell/dialogs/webPages';
import { Router } from '../shell/router';

const rows: { text: string; page?: string; message?: string }[] = [
  { text: '知识产权声明', page: 'ipr' },
  { text: '用户协议', page: 'agreement' },
  { text: '隐私政策', page: 'privacy' },
  { text: '官方网站', page: '' },
  { text: '联系我们', message: `官方QQ群（${AppConfig.QQ_GROUP_ID}）` },
];

function AboutHeader() {
  const colors = UiKit.useThemeColors();
  const { data } = useCheckUpdateQuery(DeviceInfo.getDeviceInfo());
  return (
    <View style={styles.header}>
      <Image source={{ uri: Assets.logoShadow }} style={styles.logo} />
      <Text style={[UiKit.textStyles['font20-bold'], styles.name, { color: colors.text.primary }]}>{AppConfig.APP_NAME}</Text>
      <View style={styles.versionRow}>
        <Text style={[UiKit.textStyles['font13-medium'], { color: colors.text.secondary }]}>{`v${AppConfig.APP_VERSION} 版本`}</Text>
        {data?.newVersion ? (
          <View style={[styles.badge, { backgroundColor: colors.semantic.error }]} testID="new-version-badge">
            <Text style={[UiKit.textStyles['font12-medium'], { color: colors.text.inverse }]}>新版本</Text>
          </View>
        ) : null}
      </View>
    </View>
  );
}

function CheckUpdateFooter() {
  const bottom = useSafeAreaInsets().bottom;
  const { mutate: checkUpdate } = useCheckUpdate();
  const check = () =>
    checkUpdate(DeviceInfo.getDeviceInfo(), {
      onSuccess: (result) => {
        if (result?.newVersion) Router.openNewVersion({ ...result });
        else Toast.success('当前已是最新版本！');
      },
      onError: (failure) => Toast.error(failure.statusText),
    });
  return (
    <View style={[styles.footer, { paddingBottom: bottom }]}>
      <UiKit.Button variant="link" text="检查更新" labelStyle={UiKit.textStyles['font13-medium']} onPress={check} />
    </View>
  );
}

export function AboutScreen() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.page, { backgroundColor: colors.background.primary }]} testID="screen-About">
      <ScrollView contentContainerStyle={styles.content}>
        <AboutHeader />
        {rows.map((row) => (
          <UiKit.ListItem
            key={row.text}
            text={row.text}
            message={row.message}
            hoverEnabled={desktop}
            onPress={() => (row.page === undefined ? AppActions.joinQQGroup() : WebPages.showProtocol(row.page))}
          />
        ))}
        {!DeviceInfo.isWebPlatform() && <CheckUpdateFooter />}
      </ScrollView>
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1 },
  content: { flexGrow: 1 },
  header: { alignItems: 'center', paddingTop: 20, height: 210 },
  logo: { width: 90, height: 90 },
  name: { textAlign: 'center', marginTop: 12 },
  versionRow: { flexDirection: 'row', alignItems: 'center', marginTop: 6 },
  badge: { paddingVertical: 4, paddingHorizontal: 8, borderRadius: 10, marginLeft: 5 },
  footer: { flex: 1, justifyContent: 'flex-end', alignItems: 'center' },
});
