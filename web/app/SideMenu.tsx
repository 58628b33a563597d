// The desktop column at the left of the main screens; nothing in the compact layout.
import { StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../design';
import { DeviceInfo } from '../shell/deviceInfo';
import { Router, type SideBarTab } from '../shell/router';
import { useCurrentSideBarRoute, useCurrentTabRoute } from '../shell/routeStates';
import { UserHeader } from './UserHeader';

const entries: { key: SideBarTab | 'Setting'; icon: string; label: string }[] = [
  { key: 'BookShelf', icon: 'home', label: '我的书架' },
  { key: 'Statistics', icon: 'graph', label: '数据统计' },
  { key: 'Profile', icon: 'calendar-month', label: '码字日历' },
  { key: 'Setting', icon: 'settings', label: '系统设置' },
];

export function SideMenu() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const [sideBarRoute] = useCurrentSideBarRoute();
  const [tabRoute] = useCurrentTabRoute();
  const top = useSafeAreaInsets().top;
  if (!desktop) return null;

  const current = sideBarRoute === 'TabBar' ? tabRoute : sideBarRoute;
  const isSelected = (key: string) => key === current || (key === 'Profile' && current === 'Calendar');
  const press = (key: SideBarTab | 'Setting') => {
    if (isSelected(key)) return;
    if (key === 'Setting') Router.openAbout();
    else Router.replaceSideBarScreen(key);
  };

  return (
    <View style={[styles.menu, { backgroundColor: colors.background.primary, boxShadow: colors.shadow.primary }]} testID="side-menu">
      <View style={[styles.header, { marginTop: DeviceInfo.isMacosPlatform() ? 28 : top }]}>
        <UserHeader />
        <UiKit.Divider />
      </View>
      <View style={styles.entries}>
        {entries.map(({ key, icon, label }) => {
          const selected = isSelected(key);
          return (
            <UiKit.Button
              key={key}
              text={label}
              icon={icon}
              onPress={() => press(key)}
              hoverEnabled={!selected}
              containerColor={selected ? colors.semantic.brandSubtle : 'transparent'}
              textColor={selected ? colors.semantic.brand : colors.text.primary}
              labelStyle={UiKit.textStyles['font15-medium']}
              containerStyle={styles.entry}
            />
          );
        })}
      </View>
      <View style={styles.footer} />
    </View>
  );
}

const styles = StyleSheet.create({
  menu: { height: '100%', width: '25%', minWidth: 210, maxWidth: 256, paddingHorizontal: 20, zIndex: 1 },
  header: { height: 100, marginBottom: 30 },
  entries: { flex: 1 },
  entry: { justifyContent: 'flex-start', height: 44, borderRadius: 5, marginVertical: 3, paddingHorizontal: 20 },
  footer: { height: 100 },
});
