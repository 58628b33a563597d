// Who is logged in: avatar, nickname and account number, or an invitation to log in. A press opens
// the profile editor, which sends a logged-out writer to the login screen.
import { Pressable, StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';
import { useCurrentUserInfo, useIsLogin } from '../account/loginState';
import { Assets, UiKit } from '../design';
import { Router } from '../shell/router';

/** A stored field as text; the record is read from storage, so a damaged one must not reach the page as an object. */
function shown(value: unknown): string {
  return typeof value === 'string' || typeof value === 'number' ? String(value) : '';
}

const openProfile = () => Router.openModifyUserInfo();

export function UserHeader({ avatarStyle }: { avatarStyle?: StyleProp<ViewStyle> }) {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const loggedIn = useIsLogin();
  const user = useCurrentUserInfo();
  const rowHeight = desktop ? 52 : 65;
  const avatar = shown(user?.avatar);
  return (
    <Pressable testID="user-header" style={styles.card} onPress={openProfile}>
      <View style={[styles.row, { height: rowHeight }]}>
        <View style={[styles.avatar, { width: rowHeight, borderRadius: rowHeight / 2, borderColor: colors.background.primary }, avatarStyle]}>
          <UiKit.FastImage source={{ uri: avatar }} placeholder={Assets.logo} style={styles.fill} onPress={openProfile} />
        </View>
        <View style={styles.info}>
          {loggedIn ? (
            <>
              <Text numberOfLines={1} style={[UiKit.textStyles[desktop ? 'font15-bold' : 'font20-bold'], { color: colors.text.primary }]}>
                {shown(user?.nickName)}
              </Text>
              <Text numberOfLines={1} style={[UiKit.textStyles.font13, { color: colors.text.primary }]}>
                {`砚舟号: ${shown(user?.cornetId)}`}
              </Text>
            </>
          ) : (
            <Text style={[UiKit.textStyles[desktop ? 'font17-medium' : 'font20-medium'], { color: colors.text.primary }]}>立即登录</Text>
          )}
        </View>
        {!desktop && loggedIn && <UiKit.Icon icon="chevron-right" size={25} color={colors.text.gray} />}
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  card: { height: 100, justifyContent: 'center' },
  row: { flexDirection: 'row', alignItems: 'center' },
  avatar: { height: '100%', borderWidth: 2, overflow: 'hidden' },
  fill: { width: '100%', height: '100%' },
  info: { flex: 1, height: '100%', paddingLeft: 12, justifyContent: 'space-around' },
});
