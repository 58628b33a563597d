// The calendar's three places: the desktop Profile tab, the calendar beside the menu, and its setting.
import { useLayoutEffect } from 'react';
import { StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { StatisticsHooks } from '../../data';
import { UiKit } from '../../design';
import { createHeaderOptions, Navigation, PageHeader } from '../../shell/navigation';
import { CalendarContent } from './CalendarContent';
import { SwitchRow } from '../../settings/SwitchRow';

const title = '码字日历';

export function ProfileCalendarScreen() {
  const navigation = Navigation.useNavigation();
  const colors = UiKit.useThemeColors();
  const top = useSafeAreaInsets().top;
  useLayoutEffect(() => {
    navigation.setOptions(
      createHeaderOptions(true, {
        headerStatusBarHeight: top,
        headerTitleContainerStyle: { opacity: 1 },
        headerTitleStyle: { color: colors.text.primary },
        headerRight: () => null,
        title,
      }),
    );
  }, [navigation, top, colors.text.primary]);
  return <CalendarContent />;
}

export function CalendarScreen() {
  const desktop = UiKit.useDesktopStyle();
  return (
    <View style={styles.fill}>
      {desktop && <PageHeader title={title} />}
      <CalendarContent />
    </View>
  );
}

export function CalendarSettingScreen() {
  const [accent, setAccent] = StatisticsHooks.useAccentUnwrittenDate();
  return (
    <View testID="calendar-setting" style={styles.setting}>
      <SwitchRow label="突出未码字日期" value={accent === true} onChange={setAccent} />
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  setting: { flex: 1, paddingHorizontal: 20 },
});
