// The only way screens move between routes: one open operation per route, the back operations and
// the login gate. Dialogs, pickers and sheets are routes too, so closing one is going back.
import { CommonActions, StackActions } from '@react-navigation/native';
import { Keyboard } from 'react-native';
import type { MoreActionParams } from './dialogs/actionSheetItem';
import type { AlertParams, ChooseListParams, InputContentParams, InputNameParams, WheelPickerParams } from './dialogs/dialogParams';
import { EditorFocusRequests } from './editorFocusRequest';
import { queryStore } from '../foundation/keyValueStore';
import { Navigation } from './navigation';
import { StorageKeys } from './storageKeys';

type Params = Record<string, unknown>;
export type SideBarTab = 'BookShelf' | 'Statistics' | 'Profile';

/** Logged in means a non-empty stored token. */
function isLogin(): boolean {
  return queryStore.getValue(StorageKeys.token) !== undefined;
}

/** Opens Root > Screen with the caller's params. */
function open(root: string, screen: string, params?: Params, rootParams?: Params): void {
  Navigation.navigate(root, { ...rootParams, screen, params });
}

/** Opens a root-level sheet or dialog route. */
function openRoot(name: string, params?: object): void {
  Navigation.navigate(name, params);
}

function openMainSetting(screen?: string, params?: Params): void {
  open('Main', 'SideBar', { screen: 'Setting', params: { screen: screen ?? 'Root', params } });
}

function openVerifyLogin(action: () => void): void {
  if (isLogin()) action();
  else open('Auth', 'Login');
}

const gated =
  <A extends unknown[]>(operation: (...args: A) => void) =>
  (...args: A) =>
    openVerifyLogin(() => operation(...args));

// Fields of the navigation library inside route params; they are not the screen's own.
const navigationFields = new Set(['screen', 'params', 'initial', 'state', 'path', 'merge', 'pop']);
function ownParams(params: Params | undefined): Params | undefined {
  if (!params) return undefined;
  return Object.fromEntries(Object.entries(params).filter(([key]) => !navigationFields.has(key)));
}

function goBack(dismiss?: boolean): void {
  Keyboard.dismiss();
  if (dismiss) Navigation.dismiss();
  else if (Navigation.canGoBack()) Navigation.goBack();
}

function goBackSafely(callback: () => void): void {
  Keyboard.dismiss();
  Navigation.goBackSafely(callback);
}

/** Replaces the side-bar route by a fresh one showing the tab; the settings and calendar routes go. */
function replaceSideBarScreen(tab: SideBarTab): void {
  const main = Navigation.getRootState()?.routes.find((route) => route.name === 'Main');
  const target = main?.state?.key;
  if (!target) return;
  Navigation.dispatch({ ...StackActions.replace('SideBar', { screen: 'TabBar', params: { screen: tab } }), target });
}

/** Replaces the focused route of the innermost focused stack that knows the name. */
function replaceScreen(name: string): void {
  Navigation.dispatch(StackActions.replace(name));
}

function goHome(): void {
  Navigation.dismiss();
  replaceSideBarScreen('BookShelf');
}

/**
 * Without `chapterId` the editor closes its chapter and shows its welcome view. With `takeFocus`,
 * the chapter is opened for writing: the editor takes the keyboard once it shows the chapter.
 */
function openEditor(params: { bookId: string; chapterId?: string }, { takeFocus = false } = {}): void {
  if (takeFocus && params.chapterId) EditorFocusRequests.request(params.chapterId);
  if (Navigation.hasRoute('Editor')) {
    // Switch the open editor in place: routes above it stay, the floating chapter list closes.
    Navigation.resetRootState({
      removeRouteName: 'FloatChapter',
      resetRouteParam: { routeNames: ['Book', 'Editor', 'FloatChapter'], params },
    });
  } else {
    open('Book', 'Editor', params, params);
  }
}

function openFloatChapter(): void {
  const params = ownParams(Navigation.findRouteParams('Editor') ?? Navigation.findRouteParams('Book'));
  open('Book', 'FloatChapter', params, params);
}

function openChapterPreview(params: { chapterId: string }): void {
  if (Navigation.getCurrentRoute()?.name === 'ChapterPreview') Navigation.dispatch(CommonActions.replaceParams(params));
  else open('Operate', 'ChapterPreview', params);
}

/** The params of the calling screen's route. */
function useEditorRoute<T extends Params = { bookId?: string; chapterId?: string }>(): T {
  return (Navigation.useRoute().params ?? {}) as T;
}

const operate = (screen: string) => (params?: Params) => open('Operate', screen, params);
const root =
  <P extends object = Params>(name: string) =>
  (params?: P) =>
    openRoot(name, params);

export const Router = {
  goBack,
  goBackSafely,
  goHome,
  replaceSideBarScreen,
  replaceScreen,
  openVerifyLogin,
  useEditorRoute,

  openRegister: () => open('Auth', 'Register'),
  openWXLogin: (params: { type: 'login' | 'bind' }) => open('Auth', 'WXLogin', params),
  openQQLogin: (params: { type: 'login' | 'bind' }) => open('Auth', 'QQLogin', params),

  openCalendar: () => open('Main', 'SideBar', { screen: 'Calendar' }),
  openSetting: (screen?: string) => openMainSetting(screen),
  openAbout: () => openMainSetting('About'),
  openInviteFriends: gated(() => openMainSetting('InviteFriends')),
  openTheme: () => openMainSetting('Theme'),

  openAlert: root<AlertParams>('Alert'),

  openChapter: (params: { bookId: string }) => open('Book', 'Chapter', params, params),
  openEditor,
  openFloatChapter,

  openBookInfo: operate('BookInfo'),
  openBookTrash: gated(() => open('Operate', 'BookTrash')),
  openBookSort: () => open('Operate', 'BookSort'),
  openCalendarSetting: () => open('Operate', 'CalendarSetting'),
  openAccountInfo: () => open('Operate', 'AccountInfo'),
  openAccountDeactivate: () => open('Operate', 'AccountDeactivate'),
  openModifyPassword: () => open('Operate', 'SecureVerification', { type: 'password' }),
  openModifyEmail: () => open('Operate', 'SecureVerification', { type: 'email' }),
  openSettingPassword: operate('SettingPassword'),
  openSettingEmail: (params?: { code?: string }) => open('Operate', 'SettingEmail', params ?? {}),
  openModifyUserInfo: gated(() => open('Operate', 'ModifyUserInfo')),
  openOutlineDetail: operate('OutlineDetail'),
  openOutlineSort: operate('OutlineSort'),
  openOutlineTrash: operate('OutlineTrash'),
  openOutlineTrashDetail: operate('OutlineTrashDetail'),
  openVolumeSort: operate('VolumeSort'),
  openChapterTrash: operate('ChapterTrash'),
  openChapterTrashDetail: operate('ChapterTrashDetail'),
  openBatchOperation: operate('BatchOperation'),
  openChapterSort: operate('ChapterSort'),
  openSetupSort: operate('SetupSort'),
  openSetupTrash: operate('SetupTrash'),
  openSetupTrashDetail: operate('SetupTrashDetail'),
  openSetupDetail: operate('SetupDetail'),
  openSetupAttributeSort: operate('AttributeSort'),
  openChapterPreview,
  openLocalBackup: operate('LocalBackup'),
  openServiceBackup: operate('ServiceBackup'),
  openEditorMoreSetting: () => open('Operate', 'EditorMoreSetting'),

  openMoreAction: root<MoreActionParams>('MoreAction'),
  openWheelPicker: root<WheelPickerParams>('WheelPicker'),
  openInputName: gated(root<InputNameParams>('InputName')),
  openInputContent: gated(root<InputContentParams>('InputContent')),
  openChooseList: root<ChooseListParams>('ChooseList'),
  openSwitchChapter: root('SwitchChapter'),
  openBookPreviewSetting: () => openRoot('BookPreviewSetting'),
  openChapterDetails: root('ChapterDetails'),
  openBackupExplain: root('BackupExplain'),
  openEditorSetting: () => openRoot('EditorSetting'),
  openFeedback: () => openRoot('Feedback'),
  openNewVersion: root('NewVersion'),
  openPermissions: () => openRoot('Permissions'),
};
