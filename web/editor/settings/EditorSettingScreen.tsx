// The editor setting sheet: four pages of display and typing preferences under a tab strip. It
// opens on its first page every time; closing it only goes back.
import { useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../../design';
import { BottomSheetFrame } from '../../shell/dialogs/BottomSheetFrame';
import { Router } from '../../shell/router';
import { BackgroundPage, FontPage, GeneralPage, OtherPage } from './EditorSettingPages';

const pages = [
  { key: 'EditorSettingNormal', title: '常规' },
  { key: 'EditorSettingFont', title: '字体' },
  { key: 'EditorSettingBackground', title: '背景' },
  { key: 'EditorSettingOther', title: '其他' },
];
const titles = pages.map((page) => page.title);

const renderScene = UiKit.BottomNavigationSceneMap({
  EditorSettingNormal: GeneralPage,
  EditorSettingFont: FontPage,
  EditorSettingBackground: BackgroundPage,
  EditorSettingOther: OtherPage,
});

export function EditorSettingScreen() {
  const colors = UiKit.useThemeColors();
  const [index, setIndex] = useState(0);
  return (
    <BottomSheetFrame>
      <View testID="screen-EditorSetting" style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <UiKit.TopTabBar
          data={titles}
          index={index}
          onIndexChange={setIndex}
          right={<UiKit.IconButton icon="nav_close_fill" iconSize="small" hoverEnabled testID="editor-setting-close" onPress={() => Router.goBack()} />}
        />
        <UiKit.BottomNavigation navigationState={{ index, routes: pages }} onIndexChange={setIndex} renderScene={renderScene} />
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, overflow: 'hidden' },
});
