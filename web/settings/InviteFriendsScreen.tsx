// Inviting friends: the writer's own code to share and, once only, the code of whoever invited them.
import { useState } from 'react';
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { useBindInviterId } from '../account/api/userHooks';
import { useCurrentUserInfo } from '../account/loginState';
import { isCornetId } from '../account/validators';
import { Toast, UiKit } from '../design';
import { setClipboardText } from '../shell/clipboard';
import { Alerts } from '../shell/dialogs/alerts';

const rules = [
  '每成功邀请一个用户注册，可获得一个邀请值',
  '邀请值可用来兑换砚舟会员天数等奖励',
  '邀请值不可赠送或交易给其他用户，仅本人使用',
  '邀请值相关内容最终解释权归砚舟公司所有',
];

const enum Mode {
  Share = 0,
  Enter = 1,
}

const digitsOnly = (text: string) => text.replace(/[^0-9]/g, '');

/** A stored field as text; anything else reads as missing. */
const asText = (value: unknown) => (typeof value === 'string' || typeof value === 'number' ? String(value) : '');

function InviteCountHeader({ inviteCount }: { inviteCount: number }) {
  const colors = UiKit.useThemeColors();
  const secondary = [UiKit.textStyles.font12, { color: colors.text.secondary }];
  return (
    <View style={[styles.header, { backgroundColor: colors.background.secondary }]}>
      <Text style={secondary}>已累计邀请</Text>
      <Text style={[secondary, styles.countLine]}>
        <Text style={[UiKit.textStyles['font34-medium'], { color: colors.text.primary }]}>{inviteCount}</Text>
        位好友
      </Text>
      <UiKit.Button
        variant="outlined"
        size="medium"
        text="兑换奖励"
        hoverEnabled
        containerColor={colors.background.primary}
        hoverColor={colors.semantic.brandSubtle}
        containerStyle={[styles.redeem, { borderColor: colors.text.primary }]}
        onPress={() => Toast.info('敬请期待！')}
      />
    </View>
  );
}

export function InviteFriendsScreen() {
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const user = useCurrentUserInfo();
  const { mutate: bindInviterId, isPending } = useBindInviterId();
  const inviterId = asText(user?.inviterId);
  const [mode, setMode] = useState(Mode.Share);
  const [code, setCode] = useState(inviterId);

  const editable = mode === Mode.Enter && !inviterId && !isPending;
  const confirmable = mode === Mode.Share || (editable && isCornetId(code));
  const hint = isCornetId(inviterId) ? '邀请码已填写，不可再更改' : '请填写邀请码';

  const act = () => {
    if (mode === Mode.Share) {
      void setClipboardText(asText(user?.cornetId));
      Toast.success('已复制到剪贴板！');
      return;
    }
    Alerts.showBindInviterId(() =>
      bindInviterId(
        { inviterId: code },
        { onSuccess: () => Toast.success('邀请码绑定成功！'), onError: (failure) => Toast.error(failure.statusText) },
      ),
    );
  };

  const actionButton = (
    <UiKit.Button
      text={isPending ? '' : mode === Mode.Share ? '复制' : '确认'}
      loading={isPending}
      disabled={!confirmable}
      disabledContainerColor={colors.text.gray}
      disabledTextColor={colors.text.inverse}
      labelStyle={UiKit.textStyles['font13-medium']}
      containerStyle={styles.action}
      onPress={act}
    />
  );

  return (
    <ScrollView bounces={false} style={{ backgroundColor: colors.background.primary }} testID="screen-InviteFriends">
      <InviteCountHeader inviteCount={Number(user?.inviteCount) || 0} />
      <View style={desktop && styles.desktopWrapper}>
        <View style={styles.codeBlock}>
          <Text style={[UiKit.textStyles.font13, { color: colors.text.primary }]}>
            {mode === Mode.Share ? '分享专属邀请码，邀请好友注册' : hint}
          </Text>
          <UiKit.Space height={16} />
          <UiKit.TextInput
            value={mode === Mode.Share ? asText(user?.cornetId) : code}
            placeholder={hint}
            disabled={!editable}
            keyboardType="numeric"
            inputMode="numeric"
            maxLength={6}
            onChangeText={(text) => setCode(digitsOnly(text))}
            right={actionButton}
          />
          <UiKit.Space height={16} />
          <UiKit.Button
            variant="link"
            text={mode === Mode.Share ? '切换•填写邀请码' : '返回•分享邀请码'}
            labelStyle={[UiKit.textStyles.font12, styles.underlined, { textDecorationColor: colors.semantic.brand }]}
            containerStyle={styles.switchMode}
            onPress={() => setMode(mode === Mode.Share ? Mode.Enter : Mode.Share)}
          />
        </View>
        <UiKit.DashedLine />
        <View style={styles.rules}>
          {rules.map((rule) => (
            <View key={rule} style={styles.rule}>
              <View style={[styles.dot, { backgroundColor: colors.text.primary }]} />
              <Text style={[UiKit.textStyles.font13, { color: colors.text.primary }]}>{rule}</Text>
            </View>
          ))}
        </View>
      </View>
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  header: { paddingVertical: 30, alignItems: 'center' },
  countLine: { marginVertical: 20 },
  redeem: { height: 40, borderWidth: 1.5 },
  desktopWrapper: { paddingHorizontal: 12 },
  codeBlock: { paddingHorizontal: 20, paddingTop: 30, paddingBottom: 8 },
  action: { borderRadius: 0, minWidth: 80, height: '100%' },
  underlined: { textDecorationLine: 'underline' },
  switchMode: { height: 40, width: 120, alignSelf: 'center', paddingHorizontal: 0 },
  rules: { paddingVertical: 20 },
  rule: { flexDirection: 'row', alignItems: 'center', paddingHorizontal: 20, paddingVertical: 10 },
  dot: { width: 6, height: 6, borderRadius: 3, marginRight: 6 },
});
