// The compact layout's floating bar of three icon tabs; nothing on the desktop.
import { StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../design';
import { Router } from '../shell/router';
import { useCurrentTabRoute } from '../shell/routeStates';

const tabs = [
  { key: 'BookShelf', icon: 'quarn-home-filled' },
  { key: 'Statistics', icon: 'quarn-graph-filled' },
  { key: 'Profile', icon: 'quarn-user-filled' },
];

export function BottomTabBar() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const insets = useSafeAreaInsets();
  const [current] = useCurrentTabRoute();
  if (desktop) return null;
  return (
    <View
      testID="tab-bar"
      style={[styles.bar, { bottom: insets.bottom, backgroundColor: colors.background.primary, boxShadow: colors.shadow.primary }]}
    >
      {tabs.map(({ key, icon }) => (
        <UiKit.IconButton
          key={key}
          testID={`tab-${key}`}
          icon={icon}
          iconSize="mini"
          containerColor="transparent"
          hoverEnabled
          style={styles.tab}
          iconColor={key === current ? colors.text.primary : colors.text.light}
          onPress={() => Router.replaceScreen(key)}
        />
      ))}
    </View>
  );
}

const styles = StyleSheet.create({
  bar: {
    position: 'absolute',
    alignSelf: 'center',
    marginBottom: 16,
    width: 268,
    height: 56,
    borderRadius: 20,
    flexDirection: 'row',
    alignItems: 'center',
    justifyContent: 'space-around',
    paddingHorizontal: 16,
  },
  tab: { borderRadius: 10 },
});
