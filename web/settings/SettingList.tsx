// The short settings list of the compact profile screen.
import { StyleSheet, View } from 'react-native';
import { UiKit } from '../design';
import { AppActions } from '../account/appActions';
import { WebPages } from '../shell/dialogs/webPages';
import { Router } from '../shell/router';

const rows: { icon: string; text: string; action: () => void; hidden?: true }[] = [
  { icon: 'quarn-setting-theme', text: '系统主题', action: Router.openTheme },
  { icon: 'quarn-setting-shield', text: '权限设置', action: Router.openPermissions, hidden: true },
  { icon: 'quarn-setting-gift', text: '邀请好友', action: Router.openInviteFriends },
  { icon: 'quarn-setting-share', text: '应用分享', action: AppActions.shareApp },
  { icon: 'quarn-setting-desktop', text: '体验桌面端', action: WebPages.showWebSite },
  { icon: 'quarn-setting-qq', text: '官方QQ群', action: AppActions.joinQQGroup },
];

export function SettingList() {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.box, { backgroundColor: colors.background.primary }]} testID="setting-list">
      {rows
        .filter((row) => !row.hidden)
        .map(({ icon, text, action }) => (
          <UiKit.ListItem key={text} icon={icon} text={text} style={styles.row} onPress={() => action()} />
        ))}
    </View>
  );
}

const styles = StyleSheet.create({
  box: { marginTop: 20, borderRadius: 10, paddingVertical: 10, overflow: 'hidden' },
  row: { borderBottomWidth: 0 },
});
