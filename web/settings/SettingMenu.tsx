// The settings menu: the rows that lead to every setting and, while logged in, the logout button.
// On the desktop it stands as a column beside the settings pages; compact, it is the settings root.
import { useEffect } from 'react';
import { ScrollView, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { useLogout } from '../account/api/loginHooks';
import { useIsLogin } from '../account/loginState';
import { Toast, UiKit } from '../design';
import { AppActions } from '../account/appActions';
import { Alerts } from '../shell/dialogs/alerts';
import { Navigation, PageHeader } from '../shell/navigation';
import { Router } from '../shell/router';
import { useCurrentSettingRoute } from '../shell/routeStates';
import { isShownSettingRow, SettingMenuSections, verifiedSettingRoutes, type SettingMenuRow } from './settingMenuSections';

function runRow(route: string, desktop: boolean): void {
  switch (route) {
    case 'cache':
      Toast.success('缓存清除成功！');
      break;
    case 'feedback':
      Router.openFeedback();
      break;
    case 'review':
      void AppActions.openReviewInStore();
      break;
    case 'permission':
      Router.openPermissions();
      break;
    default:
      // On the desktop the page replaces the one shown, so the stack holds one page.
      if (desktop) Router.replaceScreen(route);
      else Router.openSetting(route);
  }
}

/**
 * A protected page loses its ground when the login goes: About takes its place once the page is in
 * front. Under a modal it waits (opening the settings there would push a second Main over the
 * modal), and a settings page that is being closed, by going home say, is left to close.
 */
function useLeaveProtectedPageOnLogout(loggedIn: boolean): void {
  const frontRoute = Navigation.useCurrentRouteName();
  useEffect(() => {
    if (!loggedIn && frontRoute && verifiedSettingRoutes.includes(frontRoute)) Router.openAbout();
  }, [loggedIn, frontRoute]);
}

function LogoutButton({ desktop }: { desktop: boolean }) {
  const colors = UiKit.useThemeColors();
  const { mutate: logout, isPending } = useLogout();
  const confirm = () =>
    logout(undefined, {
      onSettled: () => {
        if (!desktop) Router.goBack();
      },
    });
  return (
    <UiKit.Button
      text="退出登录"
      hoverEnabled
      loading={isPending}
      textColor={colors.semantic.error}
      containerColor={desktop ? colors.background.secondary : colors.background.primary}
      hoverColor={colors.semantic.brandSubtle}
      labelStyle={UiKit.textStyles['font15-medium']}
      containerStyle={styles.logout}
      onPress={() => Alerts.showLogout(confirm)}
    />
  );
}

export function SettingMenu() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const bottom = useSafeAreaInsets().bottom;
  const loggedIn = useIsLogin();
  const [currentRoute] = useCurrentSettingRoute();
  useLeaveProtectedPageOnLogout(loggedIn);

  const sections = SettingMenuSections.map(({ data }) => ({ data: data.filter((row) => isShownSettingRow(row.route, desktop)) }));
  const press = ({ route, verify }: SettingMenuRow) => {
    if (desktop && route === currentRoute) return;
    if (verify) Router.openVerifyLogin(() => runRow(route, desktop));
    else runRow(route, desktop);
  };

  return (
    <View
      testID="setting-menu"
      style={[styles.column, desktop && { borderRightWidth: StyleSheet.hairlineWidth, borderRightColor: colors.border.primary }]}
    >
      {desktop && <PageHeader title="设置" />}
      <ScrollView
        style={{ backgroundColor: desktop ? colors.background.primary : colors.background.secondary }}
        contentContainerStyle={[desktop && styles.desktopList, { paddingBottom: bottom }]}
      >
        {sections.map(({ data }) => (
          <View key={data[0].route}>
            <View style={styles.sectionHeader} />
            {data.map((row) => (
              <UiKit.ListItem
                key={row.route}
                text={row.label}
                hoverEnabled={desktop}
                isSelected={desktop && row.route === currentRoute}
                onPress={() => press(row)}
              />
            ))}
          </View>
        ))}
        {loggedIn && <LogoutButton desktop={desktop} />}
      </ScrollView>
    </View>
  );
}

const styles = StyleSheet.create({
  column: { flex: 1 },
  desktopList: { paddingLeft: 16, paddingRight: 12 },
  sectionHeader: { height: 10 },
  logout: { height: 60, marginVertical: 10, borderRadius: 5 },
});
