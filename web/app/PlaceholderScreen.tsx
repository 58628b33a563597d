// Stands in for screens that are not built yet: what the screen will be, the route's name, and a way back.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';

/** What each not-yet-built screen is; a route shows under its own name and, on the desktop, some show another screen. */
const screenNames: Record<string, string | [desktop: string, compact: string]> = {
  Statistics: '数据统计', Profile: ['码字日历', '我的'], Setting: '系统设置', Calendar: '码字日历',
  Login: '密码登录', Register: '验证码登录', QQLogin: 'QQ 登录', WXLogin: '微信登录',
  Chapter: ['欢迎页', '章节列表'], FloatChapter: '章节列表',
  BookInfo: '书籍信息', BookSort: '书籍排序', BookTrash: '书籍回收站', CalendarSetting: '日历设置', AccountInfo: '账号',
  AccountDeactivate: '注销账号', SecureVerification: '邮箱验证', SettingEmail: '绑定邮箱', SettingPassword: '设置密码',
  ModifyUserInfo: '个人资料', OutlineDetail: '大纲详情', OutlineSort: '大纲排序', OutlineTrash: '大纲回收站',
  OutlineTrashDetail: '已删除大纲', VolumeSort: '卷排序', ChapterTrash: '章节回收站', ChapterTrashDetail: '已删除章节',
  BatchOperation: '批量操作', ChapterSort: '章节排序', ChapterPreview: '章节预览', SetupSort: '设定排序', SetupTrash: '设定回收站',
  SetupTrashDetail: '已删除设定', SetupDetail: '设定详情', AttributeSort: '属性排序', LocalBackup: '本地快照', ServiceBackup: '云端备份',
  EditorMoreSetting: '更多设置', Root: '系统设置', Account: '账号与绑定', InviteFriends: '邀请好友', Theme: '系统主题',
  About: '关于我们', LoginDevice: '登录设备管理', Laboratory: '实验室',
  SwitchChapter: '切换章节', ChapterDetails: '详细信息', BackupExplain: '基础说明', EditorSetting: '编辑器设置',
  BookPreviewSetting: '预览设置', Feedback: '意见反馈', Permissions: '权限设置', NewVersion: '发现新版本',
};

function useScreenName(): string {
  const desktop = UiKit.useDesktopStyle();
  const route = Navigation.useRoute();
  // The calendar stack's root and the settings' root share a route name; the calendar's stack has no other.
  const alone = Navigation.useNavigation().getState()?.routeNames.length === 1;
  const name = route.name === 'Root' && alone ? '码字日历' : screenNames[route.name];
  const label = Array.isArray(name) ? name[desktop ? 0 : 1] : name;
  return `${label ?? route.name}（${route.name}）`;
}

export function PlaceholderScreen() {
  const colors = UiKit.useThemeColors();
  const route = Navigation.useRoute();
  return (
    <View style={[styles.screen, { backgroundColor: colors.background.primary }]} testID={`screen-${route.name}`}>
      <Text style={[UiKit.textStyles['font17-medium'], { color: colors.text.primary }]}>{useScreenName()}</Text>
      <Text style={[UiKit.textStyles.font13, { color: colors.text.secondary }]}>尚未完成</Text>
      <UiKit.Space />
      <UiKit.Button size="medium" text="返回" onPress={() => Router.goBack()} />
    </View>
  );
}

/** A dialog stand-in: a centred card over the overlay. */
export function PlaceholderDialog() {
  const colors = UiKit.useThemeColors();
  const route = Navigation.useRoute();
  return (
    <View style={styles.dialogBackdrop}>
      <View style={[styles.dialog, { backgroundColor: colors.background.primary }]} testID={`dialog-${route.name}`}>
        <Text style={[UiKit.textStyles['font17-medium'], { color: colors.text.primary }]}>{useScreenName()}</Text>
        <UiKit.Space />
        <UiKit.Button size="medium" text="关闭" onPress={() => Router.goBack()} />
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  dialogBackdrop: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  dialog: { width: 300, padding: 24, borderRadius: 20, alignItems: 'center' },
});
