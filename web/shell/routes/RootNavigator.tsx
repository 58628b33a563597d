// The navigation structure: the root stack and its nested stacks. Screens that are not built yet
// are placeholders; every route already exists, so the Router can open each of them.
import type { ComponentType, ReactElement } from 'react';
import { StyleSheet, Text, useWindowDimensions, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { DefaultTheme } from '@react-navigation/native';
import { BookShelfScreen } from '../../books/shelf/BookShelfScreen';
import { minimumSupportedWidth, UiKit } from '../../design';
import { EditorScreen } from '../../editor/EditorScreen';
import { AppActions } from '../appActions';
import { ActionSheets } from '../dialogs/actionSheets';
import { AlertScreen } from '../dialogs/AlertScreen';
import { BottomSheetPlaceholder } from '../dialogs/BottomSheetPlaceholder';
import { ChooseListScreen } from '../dialogs/ChooseListScreen';
import { InputContentScreen } from '../dialogs/InputContentScreen';
import { InputNameScreen } from '../dialogs/InputNameScreen';
import { MoreActionScreen } from '../dialogs/MoreActionScreen';
import { WheelPickerScreen } from '../dialogs/WheelPickerScreen';
import { createHeaderOptions, Navigation, ScreenLayouts, ScreenOptions } from '../navigation';
import { Router } from '../router';
import { BottomTabBar } from './BottomTabBar';
import { PlaceholderDialog, PlaceholderScreen } from './PlaceholderScreen';
import { useCurrentSideBarRoute, useCurrentTabRoute } from './routeStates';
import { SideMenu } from './SideMenu';

type Options = Record<string, any>;
type ScreenLayout = (props: never) => ReactElement;

/** A stack with one screen per route name: the built ones given in `screens`, placeholders for the rest. */
function placeholderStack(routes: string[], useOptions: () => Options, layout?: ScreenLayout, screens: Record<string, ComponentType> = {}): ComponentType {
  const Stack = Navigation.createWebStackNavigator();
  return function PlaceholderStack() {
    return (
      <Stack.Navigator screenOptions={useOptions()} screenLayout={layout as never}>
        {routes.map((name) => (
          <Stack.Screen key={name} name={name} component={screens[name] ?? PlaceholderScreen} />
        ))}
      </Stack.Navigator>
    );
  };
}

function useStackHeader(): Options {
  const desktop = UiKit.useDesktopStyle();
  const { overlayColor, colors } = UiKit.useTheme();
  const top = useSafeAreaInsets().top;
  const statusBarHeight = desktop ? 0 : top;
  return ScreenOptions.Card(overlayColor, desktop ? ScreenOptions.ModalHeader : {}, {
    headerStatusBarHeight: statusBarHeight,
    headerStyle: { height: 56 + statusBarHeight, backgroundColor: colors.background.primary },
    headerTitleStyle: { color: colors.text.primary },
    headerLeft: UiKit.headerBackButton({ goBack: Router.goBack }),
  });
}

const AuthStack = placeholderStack(['Login', 'Register', 'QQLogin', 'WXLogin'], useStackHeader);
const BookStack = placeholderStack(['Chapter', 'Editor', 'FloatChapter'], useStackHeader, undefined, { Editor: EditorScreen });
const OperateStack = placeholderStack(
  [
    'BookInfo', 'BookSort', 'BookTrash', 'CalendarSetting', 'AccountInfo', 'AccountDeactivate', 'SecureVerification',
    'SettingEmail', 'SettingPassword', 'ModifyUserInfo', 'OutlineDetail', 'OutlineSort', 'OutlineTrash',
    'OutlineTrashDetail', 'VolumeSort', 'ChapterTrash', 'ChapterTrashDetail', 'BatchOperation', 'ChapterSort',
    'ChapterPreview', 'SetupSort', 'SetupTrash', 'SetupTrashDetail', 'SetupDetail', 'AttributeSort', 'LocalBackup',
    'ServiceBackup', 'EditorMoreSetting',
  ],
  useStackHeader,
  ScreenLayouts.CanGoBack as never,
);
const SettingStack = placeholderStack(['Root', 'Account', 'InviteFriends', 'Theme', 'About', 'LoginDevice', 'Laboratory'], useStackHeader);
const CalendarStack = placeholderStack(['Root'], useStackHeader);

const shelfMoreButton = UiKit.headerMoreButton({ testID: 'shelf-more', onPress: () => void ActionSheets.openBookShelfMoreAction() });

const tabTitles: Record<string, [desktop: string, compact: string]> = {
  BookShelf: ['我的书架', '书架'],
  Statistics: ['数据统计', '统计'],
  Profile: ['码字日历', '我的'],
};

const Tab = Navigation.createWebStackNavigator();
function TabStack() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const top = useSafeAreaInsets().top;
  const [, setCurrentTab] = useCurrentTabRoute();
  return (
    <Tab.Navigator
      screenOptions={ScreenOptions.None(
        createHeaderOptions(desktop, { headerStatusBarHeight: top, headerTitleStyle: { color: colors.text.primary } }),
      )}
      screenListeners={{ state: (event) => setCurrentTab(focusedName(event.data)) }}
    >
      {Object.entries(tabTitles).map(([name, [desktopTitle, compactTitle]]) => (
        <Tab.Screen
          key={name}
          name={name}
          component={name === 'BookShelf' ? BookShelfScreen : PlaceholderScreen}
          options={{ title: desktop ? desktopTitle : compactTitle, ...(name === 'BookShelf' && { headerRight: shelfMoreButton }) }}
        />
      ))}
    </Tab.Navigator>
  );
}

function focusedName(data: unknown): string | undefined {
  const state = (data as { state?: { index: number; routes: { name: string }[] } }).state;
  return state?.routes[state.index]?.name;
}

const SideBar = Navigation.createWebStackNavigator();
const TabBarLayout = ScreenOptions.withTabBar(BottomTabBar);
function SideBarStack() {
  const desktop = UiKit.useDesktopStyle();
  const { overlayColor } = UiKit.useTheme();
  const [, setCurrentSideBarRoute] = useCurrentSideBarRoute();
  const nested = desktop ? ScreenOptions.BottomNavigation(ScreenOptions.HeaderHidden) : ScreenOptions.Card(overlayColor, ScreenOptions.HeaderHidden);
  return (
    <SideBar.Navigator
      screenOptions={ScreenOptions.HeaderHidden}
      screenListeners={{ state: (event) => setCurrentSideBarRoute(focusedName(event.data)) }}
    >
      <SideBar.Screen name="TabBar" component={TabStack} options={ScreenOptions.None(ScreenOptions.HeaderHidden)} layout={TabBarLayout as never} />
      <SideBar.Screen name="Setting" component={SettingStack} options={nested} />
      <SideBar.Screen name="Calendar" component={CalendarStack} options={nested} />
    </SideBar.Navigator>
  );
}

const Main = Navigation.createWebStackNavigator();
function MainStack() {
  const desktop = UiKit.useDesktopStyle();
  const options = desktop ? ScreenOptions.BottomNavigation(ScreenOptions.HeaderHidden) : ScreenOptions.None(ScreenOptions.HeaderHidden);
  return (
    <Main.Navigator screenOptions={options}>
      <Main.Screen name="SideBar" component={SideBarStack} />
    </Main.Navigator>
  );
}

const sheetRoutes = [
  'BottomSheet', 'MoreAction', 'WheelPicker', 'InputName', 'InputContent', 'ChooseList', 'SwitchChapter',
  'ChapterDetails', 'BackupExplain', 'EditorSetting', 'BookPreviewSetting', 'Feedback', 'Permissions',
];
const dialogRoutes = ['Alert', 'NewVersion'];
const dialogScreens: Record<string, ComponentType> = {
  BottomSheet: BottomSheetPlaceholder,
  MoreAction: MoreActionScreen,
  InputName: InputNameScreen,
  InputContent: InputContentScreen,
  ChooseList: ChooseListScreen,
  WheelPicker: WheelPickerScreen,
  Alert: AlertScreen,
};

const Root = Navigation.createWebStackNavigator();
const SideMenuLayout = ScreenOptions.withSideBar(SideMenu);
function RootStack() {
  const desktop = UiKit.useDesktopStyle();
  const { overlayColor } = UiKit.useTheme();
  const modalLayout = ScreenOptions.withModal(desktop);
  return (
    <Root.Navigator screenOptions={ScreenOptions.HeaderHidden}>
      <Root.Screen name="Main" component={MainStack} options={ScreenOptions.None()} layout={SideMenuLayout as never} />
      <Root.Screen name="Auth" component={AuthStack} options={ScreenOptions.Modal(overlayColor)} layout={modalLayout as never} />
      <Root.Screen
        name="Book"
        component={BookStack}
        options={desktop ? ScreenOptions.FullModal(overlayColor, ScreenOptions.HeaderHidden) : ScreenOptions.Card(overlayColor, ScreenOptions.HeaderHidden)}
      />
      <Root.Screen
        name="Operate"
        component={OperateStack}
        options={desktop ? ScreenOptions.Modal(overlayColor) : ScreenOptions.TransparentCard(overlayColor)}
        layout={modalLayout as never}
      />
      <Root.Group screenOptions={ScreenOptions.BottomSheet(overlayColor)}>
        {sheetRoutes.map((name) => (
          <Root.Screen key={name} name={name} component={dialogScreens[name] ?? PlaceholderScreen} />
        ))}
      </Root.Group>
      <Root.Group screenOptions={ScreenOptions.Alert(overlayColor)}>
        {dialogRoutes.map((name) => (
          <Root.Screen key={name} name={name} component={dialogScreens[name] ?? PlaceholderDialog} />
        ))}
      </Root.Group>
    </Root.Navigator>
  );
}

/** The root stack, or only a notice on a window too narrow to use. */
export function RootNavigator() {
  const { width } = useWindowDimensions();
  const colors = UiKit.useThemeColors();
  // Also starts listening for social logins that come back by deep link, whatever shows below.
  const { isSocialRedirect } = AppActions.useInitAuthorize();
  if (isSocialRedirect) {
    return (
      <View style={[styles.centre, { backgroundColor: colors.background.primary }]}>
        <Text style={[UiKit.textStyles.font15, { color: colors.text.secondary }]}>正在登录</Text>
      </View>
    );
  }
  if (width < minimumSupportedWidth) {
    return (
      <View style={[styles.centre, { backgroundColor: colors.background.primary }]} testID="unsupported-size">
        <Text style={[UiKit.textStyles.font15, { color: colors.text.secondary }]}>暂不支持该设备尺寸</Text>
      </View>
    );
  }
  return <RootStack />;
}

export function NavigationRoot() {
  const colors = UiKit.useThemeColors();
  return (
    <Navigation.Container
      ref={Navigation.ref}
      theme={{ ...DefaultTheme, colors: { ...DefaultTheme.colors, background: colors.background.primary } }}
      documentTitle={{ enabled: false }}
    >
      <RootNavigator />
    </Navigation.Container>
  );
}

const styles = StyleSheet.create({
  centre: { flex: 1, alignItems: 'center', justifyContent: 'center' },
});
