// The compact layout's "我的" tab: who is logged in, the last month of writing and a few settings.
// Its title fades in once the page has scrolled past the user header, which the app's top layer
// hands in (the side menu shows the same one).
import { useLayoutEffect, useRef, type ReactNode } from 'react';
import { Animated, ScrollView, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../design';
import { createHeaderOptions, Navigation } from '../shell/navigation';
import { Router } from '../shell/router';
import { useBottomInset } from '../shell/windowInsets';
import { RecentDaysStrip } from './RecentDaysStrip';
import { SettingList } from './SettingList';

/** Fully hidden up to 75, fully shown from 85. */
const titleFade = { inputRange: [75, 85], outputRange: [0, 1], extrapolate: 'clamp' } as const;

export function ProfileScreen({ userHeader }: { userHeader: ReactNode }) {
  const colors = UiKit.useThemeColors();
  const top = useSafeAreaInsets().top;
  const bottom = useBottomInset(false);
  const navigation = Navigation.useNavigation();
  const scrollY = useRef(new Animated.Value(0)).current;

  useLayoutEffect(() => {
    navigation.setOptions(
      createHeaderOptions(false, {
        headerStatusBarHeight: top,
        headerStyle: { backgroundColor: colors.background.secondary },
        headerTitleStyle: { color: colors.text.primary },
        headerTitleContainerStyle: { opacity: scrollY.interpolate(titleFade) },
        headerRight: () => (
          <UiKit.IconButton
            icon="quarn-settings"
            size={40}
            hoverEnabled
            containerColor={colors.background.primary}
            onPress={() => Router.openSetting()}
          />
        ),
      }),
    );
  }, [navigation, scrollY, colors, top]);

  return (
    <View style={[styles.page, { backgroundColor: colors.background.secondary }]} testID="screen-Profile">
      <ScrollView
        scrollEventThrottle={16}
        onScroll={(event: { nativeEvent: { contentOffset: { y: number } } }) => scrollY.setValue(event.nativeEvent.contentOffset.y)}
        contentContainerStyle={{ paddingHorizontal: 20, paddingBottom: bottom }}
      >
        {userHeader}
        <RecentDaysStrip />
        <SettingList />
      </ScrollView>
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1 },
});
