// Applying to deactivate the account: the terms, read for at least ten seconds, then a confirmation.
import { useState } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { Toast, UiKit } from '../../design';
import { Alerts } from '../../shell/dialogs/alerts';
import { Hooks } from '../../shell/hooks';
import { Router } from '../../shell/router';
import { useDeactivateAccount } from '../api/userHooks';
import { AuthScreenFrame } from '../login/AuthScreenFrame';
import { TitledHeader } from '../login/TitledHeader';
import { clearLoginState, useCurrentUserInfo } from '../loginState';

const READING_SECONDS = 10;

const terms = [
  '1. 您的账号将在冻结7日后注销，期间请勿登录砚舟，否则将导致注销请求失效。冻结7日后账号自动注销；',
  '2. 账号注销后，您的书籍、笔记、积分、会员等所有信息将永久删除，并不可恢复；',
  '3. 已绑定的邮箱号/微信/QQ将会解绑，解绑后再次注册需要满足相关规定，且重新注册后的账号将成为全新账号。',
];

export function AccountDeactivateScreen() {
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  const user = useCurrentUserInfo();
  const [seconds, setSeconds] = useState(READING_SECONDS);
  const deactivate = useDeactivateAccount();
  const counting = seconds > 0;
  Hooks.useInterval(() => setSeconds((value) => value - 1), counting ? 1000 : undefined);

  const apply = () =>
    Alerts.showAccountDeactivate(() =>
      deactivate.mutate(undefined, {
        onSuccess: () => {
          Toast.success('注销申请已提交！');
          clearLoginState();
          Router.goHome();
        },
        onError: (failure) => Toast.error(failure.statusText),
      }),
    );

  return (
    <AuthScreenFrame testID="screen-AccountDeactivate">
      <TitledHeader
        title={`您好，${user?.nickName ?? ''}`}
        message={'注销账号将会清除所有数据，\n请仔细阅读一下条款，确保您已知晓：'}
        containerStyle={styles.header}
        titleStyle={[UiKit.textStyles['font28-medium'], { color: colors.text.primary }]}
        messageStyle={[UiKit.textStyles['font12-medium'], styles.message, { color: colors.text.primary }]}
      />
      {terms.map((term) => (
        <Text key={term} style={[UiKit.textStyles.font12, styles.term, { color: colors.text.secondary }]}>
          {term}
        </Text>
      ))}
      <View style={[styles.bottom, { paddingBottom: 20 + bottom }]}>
        <UiKit.Button
          text={counting ? `申请注销 (${seconds})` : '申请注销'}
          disabled={counting || deactivate.isPending}
          loading={deactivate.isPending}
          onPress={apply}
        />
        <Text style={[UiKit.textStyles['font12-bold'], styles.note, { color: colors.text.secondary }]}>申请即视为已阅读并接受以上注销条款</Text>
      </View>
    </AuthScreenFrame>
  );
}

const styles = StyleSheet.create({
  header: { height: 'auto' },
  message: { marginTop: 12, marginBottom: 10, lineHeight: 20 },
  term: { lineHeight: 18, marginBottom: 20 },
  bottom: { paddingTop: 50 },
  note: { textAlign: 'center', marginTop: 30 },
});
