// The navigation structure: the root stack and its nested stacks. It lives in the app's top layer
// because it reaches every subsystem's screens. Of the screens, only the first one (the book shelf)
// and the shell's dialogs are part of the start; the others load when their route first shows.
import { DefaultTheme } from '@react-navigation/native';
import type { ComponentType, ReactElement } from 'react';
import { StyleSheet, useWindowDimensions, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { AppActions } from '../account/appActions';
import { ActionSheets } from '../books/actions/actionSheets';
import { BookShelfScreen } from '../books/shelf/BookShelfScreen';
import { minimumSupportedWidth, UiKit } from '../design';
import { useBookRouteOptions } from '../editor/editorHeaders';
import { ChapterSideBar } from '../editor/sideLists/ChapterSideBar';
import { AlertScreen } from '../shell/dialogs/AlertScreen';
import { BottomSheetPlaceholder } from '../shell/dialogs/BottomSheetPlaceholder';
import { ChooseListScreen } from '../shell/dialogs/ChooseListScreen';
import { InputContentScreen } from '../shell/dialogs/InputContentScreen';
import { InputNameScreen } from '../shell/dialogs/InputNameScreen';
import { MoreActionScreen } from '../shell/dialogs/MoreActionScreen';
import { WheelPickerScreen } from '../shell/dialogs/WheelPickerScreen';
import { registerSharePreviews } from '../shell/dialogs/shareSheet';
import { createHeaderOptions, createSettingHeaderOptions, Navigation, ScreenLayouts, ScreenOptions } from '../shell/navigation';
import { firstSideBarRoute, firstTabRoute, useCurrentSettingRoute, useCurrentSideBarRoute, useCurrentTabRoute } from '../shell/routeStates';
import { Router } from '../shell/router';
import { BottomTabBar } from './BottomTabBar';
import { SideMenu } from './SideMenu';
import { UserHeader } from './UserHeader';
import { lazyScreen } from './routes/lazyScreen';
import { mainStackPreset, rootGroupPresets, sideBarNestedPreset } from './routes/presets';

type Options = Record<string, any>;
type ScreenLayout = (props: never) => ReactElement;

interface StackSetup {
  useOptions: () => Options;
  /** The screen of every route. */
  screens: Record<string, ComponentType>;
  /** Header titles by route; a route without one has an empty title. */
  titles?: Record<string, string>;
  /** Per-route options beyond the title. */
  useRouteOptions?: () => Record<string, Options>;
  useLayout?: () => ScreenLayout | undefined;
  /** Told the focused route's name on every change of the stack's state, the first one included. */
  useOnFocus?: () => (name: string | undefined) => void;
}

/** A stack with one screen per route name, in order. */
function routeStack(routes: string[], setup: StackSetup): ComponentType {
  const Stack = Navigation.createWebStackNavigator();
  const { screens, titles = {} } = setup;
  const noRouteOptions = (): Record<string, Options> => ({});
  const noLayout = () => undefined;
  const noFocus = () => undefined;
  return function RouteStack() {
    const routeOptions = (setup.useRouteOptions ?? noRouteOptions)();
    const onFocus = (setup.useOnFocus ?? noFocus)();
    return (
      <Stack.Navigator
        screenOptions={setup.useOptions()}
        screenLayout={(setup.useLayout ?? noLayout)() as never}
        screenListeners={onFocus && { state: (event) => onFocus(focusedName(event.data)) }}
      >
        {routes.map((name) => (
          <Stack.Screen
            key={name}
            name={name}
            component={screens[name]}
            options={{ title: titles[name] ?? '', ...routeOptions[name] }}
          />
        ))}
      </Stack.Navigator>
    );
  };
}

/** Status-bar height of the stacks' own headers: none on the desktop, where they sit in a modal frame or beside the menu. */
function useStatusBarHeight(): number {
  const top = useSafeAreaInsets().top;
  return UiKit.useDesktopStyle() ? 0 : top;
}

/** A card stack's header: title, back button ("x" on a stack's first screen), 56 high below the status bar. */
function useStackHeader(): Options {
  const desktop = UiKit.useDesktopStyle();
  const { overlayColor, colors } = UiKit.useTheme();
  const statusBarHeight = useStatusBarHeight();
  return ScreenOptions.Card(overlayColor, desktop ? ScreenOptions.ModalHeader : {}, {
    headerStatusBarHeight: statusBarHeight,
    headerStyle: { height: 56 + statusBarHeight, backgroundColor: colors.background.primary },
    headerTitleStyle: { color: colors.text.primary },
    headerLeft: UiKit.headerBackButton({ goBack: Router.goBack, testID: 'stack-back' }),
  });
}

/** Login screens fade in over the app; their header only closes them. */
function useAuthHeader(): Options {
  const desktop = UiKit.useDesktopStyle();
  const statusBarHeight = useStatusBarHeight();
  return ScreenOptions.Fade(desktop ? ScreenOptions.ModalHeader : {}, {
    headerStatusBarHeight: statusBarHeight,
    headerStyle: { height: 56 + statusBarHeight },
    headerLeft: UiKit.headerCloseButton({ goBack: Router.goBack }),
    title: '',
  });
}

/** On the desktop the settings sit beside the menu with their own column; compact, a card stack. */
function useSettingHeader(): Options {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const top = useSafeAreaInsets().top;
  const stackHeader = useStackHeader();
  if (!desktop) return stackHeader;
  return ScreenOptions.BottomNavigation(
    createSettingHeaderOptions({
      headerStatusBarHeight: top,
      headerStyle: { backgroundColor: colors.background.primary },
      headerTitleStyle: { color: colors.text.primary },
    }),
  );
}

/** The invitation page's header stands on the secondary background. */
function useSettingRouteOptions(): Record<string, Options> {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const top = useSafeAreaInsets().top;
  const background = { backgroundColor: colors.background.secondary };
  const desktopHeaderStyle = createSettingHeaderOptions({ headerStatusBarHeight: top }).headerStyle;
  return {
    Root: { title: desktop ? '' : '系统设置' },
    InviteFriends: {
      headerStatusBarHeight: top,
      headerStyle: desktop ? [desktopHeaderStyle, background] : background,
      headerTitleStyle: [ScreenOptions.headerTitleStyle, { color: colors.text.primary }],
      headerLeft: desktop
        ? UiKit.placeholderHeaderButton
        : UiKit.headerBackButton({ goBack: Router.goBack, containerColor: colors.background.primary }),
    },
  };
}

/** The calendar beside the menu has no header on the desktop. */
function useCalendarHeader(): Options {
  const stackHeader = useStackHeader();
  return UiKit.useDesktopStyle() ? ScreenOptions.BottomNavigation(ScreenOptions.HeaderHidden) : stackHeader;
}

const calendarRouteOptions = () => ({ Root: { headerRight: UiKit.headerMoreButton({ onPress: Router.openCalendarSetting }) } });

/** On the desktop an Operate screen's back button is "x" on the stack's first screen, which closes the whole frame. */
function useOperateLayout(): ScreenLayout | undefined {
  return UiKit.useDesktopStyle() ? (ScreenLayouts.CanGoBack as never) : undefined;
}

const AuthStack = routeStack(['Login', 'Register', 'QQLogin', 'WXLogin'], {
  useOptions: useAuthHeader,
  screens: {
    Login: lazyScreen(async () => (await import('../account/login/LoginScreen')).LoginScreen),
    Register: lazyScreen(async () => (await import('../account/login/RegisterScreen')).RegisterScreen),
    QQLogin: lazyScreen(async () => (await import('../account/login/SocialLoginScreens')).QQLoginScreen),
    WXLogin: lazyScreen(async () => (await import('../account/login/SocialLoginScreens')).WXLoginScreen),
  },
});
/** On the desktop the book modal's own header serves the whole book stack. */
function useBookStackHeader(): Options {
  const stackHeader = useStackHeader();
  return UiKit.useDesktopStyle() ? ScreenOptions.None(ScreenOptions.HeaderHidden) : { ...stackHeader, title: '' };
}
const BookStack = routeStack(['Chapter', 'Editor', 'FloatChapter'], {
  useOptions: useBookStackHeader,
  screens: {
    Chapter: lazyScreen(async () => (await import('../editor/sideLists/ChapterScreen')).ChapterScreen),
    Editor: lazyScreen(async () => (await import('../editor/EditorScreen')).EditorScreen),
    FloatChapter: lazyScreen(async () => (await import('../editor/sideLists/FloatChapterScreen')).FloatChapterScreen),
  },
  useRouteOptions: () => ({ FloatChapter: ScreenOptions.SideBar(UiKit.useTheme().overlayColor) }),
});
/** Beside the book's screens, the side lists' panel. */
const BookLayout = ScreenOptions.withSideBar(ChapterSideBar);
const OperateStack = routeStack(
  [
    'BookInfo', 'BookSort', 'BookTrash', 'CalendarSetting', 'AccountInfo', 'AccountDeactivate', 'SecureVerification',
    'SettingEmail', 'SettingPassword', 'ModifyUserInfo', 'OutlineDetail', 'OutlineSort', 'OutlineTrash',
    'OutlineTrashDetail', 'VolumeSort', 'ChapterTrash', 'ChapterTrashDetail', 'BatchOperation', 'ChapterSort',
    'ChapterPreview', 'SetupSort', 'SetupTrash', 'SetupTrashDetail', 'SetupDetail', 'AttributeSort', 'LocalBackup',
    'ServiceBackup', 'EditorMoreSetting',
  ],
  {
    useOptions: useStackHeader,
    useLayout: useOperateLayout,
    screens: {
      OutlineDetail: lazyScreen(async () => (await import('../books/structure/OutlineDetailScreen')).OutlineDetailScreen),
      OutlineSort: lazyScreen(async () => (await import('../books/structure/SortScreens')).OutlineSortScreen),
      OutlineTrash: lazyScreen(async () => (await import('../books/structure/OutlineTrashScreen')).OutlineTrashScreen),
      OutlineTrashDetail: lazyScreen(async () => (await import('../books/structure/TrashDetailScreens')).OutlineTrashDetailScreen),
      VolumeSort: lazyScreen(async () => (await import('../books/structure/SortScreens')).VolumeSortScreen),
      ChapterSort: lazyScreen(async () => (await import('../books/structure/SortScreens')).ChapterSortScreen),
      ChapterTrash: lazyScreen(async () => (await import('../books/structure/ChapterTrashScreen')).ChapterTrashScreen),
      ChapterTrashDetail: lazyScreen(async () => (await import('../books/structure/TrashDetailScreens')).ChapterTrashDetailScreen),
      BatchOperation: lazyScreen(async () => (await import('../books/structure/BatchOperationScreen')).BatchOperationScreen),
      AccountInfo: lazyScreen(async () => (await import('../account/security/AccountInfoScreen')).AccountInfoScreen),
      AccountDeactivate: lazyScreen(async () => (await import('../account/security/AccountDeactivateScreen')).AccountDeactivateScreen),
      SecureVerification: lazyScreen(async () => (await import('../account/security/SecureVerificationScreen')).SecureVerificationScreen),
      SettingEmail: lazyScreen(async () => (await import('../account/security/SettingEmailScreen')).SettingEmailScreen),
      SettingPassword: lazyScreen(async () => (await import('../account/security/SettingPasswordScreen')).SettingPasswordScreen),
      ModifyUserInfo: lazyScreen(async () => (await import('../account/profile/ModifyUserInfoScreen')).ModifyUserInfoScreen),
      LocalBackup: lazyScreen(async () => (await import('../editor/snapshots/LocalBackupScreen')).LocalBackupScreen),
      ServiceBackup: lazyScreen(async () => (await import('../editor/snapshots/ServiceBackupScreen')).ServiceBackupScreen),
      BookInfo: lazyScreen(async () => (await import('../books/info/BookInfoScreen')).BookInfoScreen),
      BookSort: lazyScreen(async () => (await import('../books/sort/BookSortScreen')).BookSortScreen),
      BookTrash: lazyScreen(async () => (await import('../books/trash/BookTrashScreen')).BookTrashScreen),
      CalendarSetting: lazyScreen(async () => (await import('../stats/calendar/CalendarScreens')).CalendarSettingScreen),
      ChapterPreview: lazyScreen(async () => (await import('../editor/preview/ChapterPreviewScreen')).ChapterPreviewScreen),
      EditorMoreSetting: lazyScreen(async () => (await import('../editor/settings/EditorMoreSettingScreen')).EditorMoreSettingScreen),
      SetupDetail: lazyScreen(async () => (await import('../editor/setups/SetupDetailScreen')).SetupDetailScreen),
      SetupSort: lazyScreen(async () => (await import('../editor/setups/SetupSortScreen')).SetupSortScreen),
      AttributeSort: lazyScreen(async () => (await import('../editor/setups/SetupSortScreen')).AttributeSortScreen),
      SetupTrash: lazyScreen(async () => (await import('../editor/setups/SetupTrashScreen')).SetupTrashScreen),
      SetupTrashDetail: lazyScreen(async () => (await import('../editor/setups/SetupTrashDetailScreen')).SetupTrashDetailScreen),
    },
    titles: {
      BookInfo: '书籍信息', BookSort: '书籍排序', BookTrash: '书籍回收站', CalendarSetting: '日历设置', AccountInfo: '账号',
      ModifyUserInfo: '个人资料', OutlineSort: '大纲排序', OutlineTrash: '大纲回收站', OutlineTrashDetail: '已删除大纲',
      VolumeSort: '卷排序', ChapterTrash: '章节回收站', ChapterTrashDetail: '已删除章节', BatchOperation: '批量操作',
      ChapterSort: '章节排序', SetupTrash: '设定回收站', SetupTrashDetail: '已删除设定', SetupDetail: '设定详情',
      AttributeSort: '属性排序', LocalBackup: '本地快照', ServiceBackup: '云端备份', EditorMoreSetting: '更多设置',
    },
    useRouteOptions: () => ({ ChapterPreview: ScreenOptions.HeaderHidden }),
  },
);
const SettingStack = routeStack(['Root', 'Account', 'InviteFriends', 'Theme', 'About', 'LoginDevice', 'Laboratory'], {
  useOptions: useSettingHeader,
  screens: {
    Account: lazyScreen(async () => (await import('../account/security/AccountScreen')).AccountScreen),
    LoginDevice: lazyScreen(async () => (await import('../account/profile/LoginDeviceScreen')).LoginDeviceScreen),
    Root: lazyScreen(async () => (await import('../settings/SettingRootScreen')).SettingRootScreen),
    InviteFriends: lazyScreen(async () => (await import('../settings/InviteFriendsScreen')).InviteFriendsScreen),
    Theme: lazyScreen(async () => (await import('../settings/ThemeScreen')).ThemeScreen),
    About: lazyScreen(async () => (await import('../settings/AboutScreen')).AboutScreen),
    Laboratory: lazyScreen(async () => (await import('../settings/LaboratoryScreen')).LaboratoryScreen),
  },
  titles: { Account: '账号与绑定', InviteFriends: '邀请好友', Theme: '系统主题', About: '关于我们', LoginDevice: '登录设备管理', Laboratory: '实验室' },
  useRouteOptions: useSettingRouteOptions,
  useOnFocus: () => useCurrentSettingRoute()[1],
});
/**
 * Beside the settings pages on the desktop, the settings menu. The pages wait for the menu's code
 * with it: laid out at full width first, they would shrink under the measuring of their own frame.
 */
const SettingLayout = lazyScreen(async () => ScreenOptions.withSideBar((await import('../settings/SettingSideBar')).SettingSideBar));
const CalendarStack = routeStack(['Root'], {
  useOptions: useCalendarHeader,
  useRouteOptions: calendarRouteOptions,
  screens: { Root: lazyScreen(async () => (await import('../stats/calendar/CalendarScreens')).CalendarScreen) },
});

const shelfMoreButton = UiKit.headerMoreButton({ testID: 'shelf-more', onPress: () => void ActionSheets.openBookShelfMoreAction() });
const statisticsMoreButton = UiKit.headerMoreButton({
  testID: 'statistics-more',
  onPress: () => Router.openVerifyLogin(() => void ActionSheets.openShareStatisticsAction()),
});

registerSharePreviews({
  statistics: async () => (await import('../stats/share/StatisticsShare')).StatisticsShare,
  chapter: async () => (await import('../stats/share/ChapterShare')).ChapterShare,
});

const StatisticsTab = lazyScreen(async () => (await import('../stats/StatisticsScreen')).StatisticsScreen);
const ProfileCalendarTab = lazyScreen(async () => (await import('../stats/calendar/CalendarScreens')).ProfileCalendarScreen);
const tabRightButtons: Record<string, () => ReactElement> = { BookShelf: shelfMoreButton, Statistics: statisticsMoreButton };

const tabTitles: Record<string, [desktop: string, compact: string]> = {
  BookShelf: ['我的书架', '书架'],
  Statistics: ['数据统计', '统计'],
  Profile: ['码字日历', '我的'],
};

const CompactProfile = lazyScreen(async () => {
  const { ProfileScreen } = await import('../settings/ProfileScreen');
  return () => <ProfileScreen userHeader={<UserHeader />} />;
});
/** The Profile tab: the writing calendar on the desktop, the profile screen in the compact layout. */
function ProfileTab() {
  return UiKit.useDesktopStyle() ? <ProfileCalendarTab /> : <CompactProfile />;
}
const tabScreens: Record<string, ComponentType> = { BookShelf: BookShelfScreen, Statistics: StatisticsTab, Profile: ProfileTab };

const Tab = Navigation.createWebStackNavigator();
function TabStack() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const top = useSafeAreaInsets().top;
  const [, setCurrentTab] = useCurrentTabRoute();
  return (
    <Tab.Navigator
      initialRouteName={firstTabRoute}
      screenOptions={ScreenOptions.None(
        createHeaderOptions(desktop, { headerStatusBarHeight: top, headerTitleStyle: { color: colors.text.primary } }),
      )}
      screenListeners={{ state: (event) => setCurrentTab(focusedName(event.data)) }}
    >
      {Object.entries(tabTitles).map(([name, [desktopTitle, compactTitle]]) => (
        <Tab.Screen
          key={name}
          name={name}
          component={tabScreens[name]}
          options={{ title: desktop ? desktopTitle : compactTitle, ...(tabRightButtons[name] && { headerRight: tabRightButtons[name] }) }}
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
  const nested = sideBarNestedPreset(desktop, overlayColor);
  return (
    <SideBar.Navigator
      initialRouteName={firstSideBarRoute}
      screenOptions={ScreenOptions.HeaderHidden}
      screenListeners={{ state: (event) => setCurrentSideBarRoute(focusedName(event.data)) }}
    >
      <SideBar.Screen name="TabBar" component={TabStack} options={ScreenOptions.None(ScreenOptions.HeaderHidden)} layout={TabBarLayout as never} />
      <SideBar.Screen name="Setting" component={SettingStack} options={nested} layout={SettingLayout as never} />
      <SideBar.Screen name="Calendar" component={CalendarStack} options={nested} />
    </SideBar.Navigator>
  );
}

const Main = Navigation.createWebStackNavigator();
function MainStack() {
  const options = mainStackPreset(UiKit.useDesktopStyle());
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
// The shell's own dialog screens are part of the start: some act on the first transition's end,
// which a screen still loading would miss.
const dialogScreens: Record<string, ComponentType> = {
  BottomSheet: BottomSheetPlaceholder,
  MoreAction: MoreActionScreen,
  InputName: InputNameScreen,
  InputContent: InputContentScreen,
  ChooseList: ChooseListScreen,
  WheelPicker: WheelPickerScreen,
  Alert: AlertScreen,
};
// The other sheets and dialogs load when first opened.
const laterDialogScreens: Record<string, ComponentType> = {
  BackupExplain: lazyScreen(async () => (await import('../editor/snapshots/BackupExplainSheet')).BackupExplainSheet),
  Feedback: lazyScreen(async () => (await import('../settings/FeedbackScreen')).FeedbackScreen),
  Permissions: lazyScreen(async () => (await import('../settings/PermissionsScreen')).PermissionsScreen),
  NewVersion: lazyScreen(async () => (await import('../settings/NewVersionScreen')).NewVersionScreen),
  SwitchChapter: lazyScreen(async () => (await import('../editor/sheets/SwitchChapterScreen')).SwitchChapterScreen),
  ChapterDetails: lazyScreen(async () => (await import('../editor/sheets/ChapterDetailsScreen')).ChapterDetailsScreen),
  EditorSetting: lazyScreen(async () => (await import('../editor/settings/EditorSettingScreen')).EditorSettingScreen),
  BookPreviewSetting: lazyScreen(async () => (await import('../editor/preview/BookPreviewSettingScreen')).BookPreviewSettingScreen),
};

const Root = Navigation.createWebStackNavigator();
const SideMenuLayout = ScreenOptions.withSideBar(SideMenu);
function RootStack() {
  const desktop = UiKit.useDesktopStyle();
  const { overlayColor } = UiKit.useTheme();
  const modalLayout = ScreenOptions.withModal(desktop);
  const presets = rootGroupPresets(desktop, overlayColor);
  const bookOptions = useBookRouteOptions();
  return (
    <Root.Navigator screenOptions={ScreenOptions.HeaderHidden}>
      <Root.Screen name="Main" component={MainStack} options={presets.main} layout={SideMenuLayout as never} />
      <Root.Screen name="Auth" component={AuthStack} options={presets.auth} layout={modalLayout as never} />
      <Root.Screen
        name="Book"
        component={BookStack}
        layout={BookLayout as never}
        options={bookOptions}
      />
      <Root.Screen
        name="Operate"
        component={OperateStack}
        options={presets.operate}
        layout={modalLayout as never}
      />
      <Root.Group screenOptions={presets.sheets}>
        {sheetRoutes.map((name) => (
          <Root.Screen key={name} name={name} component={dialogScreens[name] ?? laterDialogScreens[name]} />
        ))}
      </Root.Group>
      <Root.Group screenOptions={presets.dialogs}>
        {dialogRoutes.map((name) => (
          <Root.Screen key={name} name={name} component={dialogScreens[name] ?? laterDialogScreens[name]} />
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
  if (isSocialRedirect) return <UiKit.Welcome message="正在登录" />;
  if (width < minimumSupportedWidth) {
    return (
      <View style={[styles.fill, { backgroundColor: colors.background.primary }]} testID="unsupported-size">
        <UiKit.Empty message="暂不支持该设备尺寸" buttonText="联系我们" onPress={AppActions.joinQQGroup} />
      </View>
    );
  }
  return <RootStack />;
}

/**
 * An action that no navigator took is a way that led nowhere (a close button that did nothing, say).
 * The library says so only in development builds; this says it in every build, naming just the
 * action and its target route, since params may carry a writer's words.
 */
function reportUnhandledAction({ type, payload }: { type: string; payload?: object }): void {
  const name = payload && 'name' in payload ? ` to "${String(payload.name)}"` : '';
  console.error(`The navigation action ${type}${name} was not handled by any navigator.`);
}

export function NavigationRoot() {
  const colors = UiKit.useThemeColors();
  return (
    <Navigation.Container
      ref={Navigation.ref}
      theme={{ ...DefaultTheme, colors: { ...DefaultTheme.colors, background: colors.background.primary } }}
      documentTitle={{ enabled: false }}
      onUnhandledAction={reportUnhandledAction}
    >
      <RootNavigator />
    </Navigation.Container>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
