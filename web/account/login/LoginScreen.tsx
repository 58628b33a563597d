// Logging in with an e-mail address or account number and a password, or through WeChat or QQ.
import { useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { Toast, UiKit } from '../../design';
import { DeviceInfo } from '../../shell/deviceInfo';
import { KeyboardHelper } from '../../shell/keyboardHelper';
import { Router } from '../../shell/router';
import { useLoginByPassword } from '../api/loginHooks';
import { isAccount, isLoginPassword } from '../validators';
import { AgreementCheckbox } from './AgreementCheckbox';
import { agreementGate, withAgreement } from './agreement';
import { AuthScreenFrame, authStyles } from './AuthScreenFrame';
import { ThirdPartyLogin } from './ThirdPartyLogin';
import { TitledHeader } from './TitledHeader';
import { UnderlineLink } from './UnderlineLink';

export function LoginScreen() {
  const [account, setAccount] = useState('');
  const [password, setPassword] = useState('');
  const [agreed, setAgreed] = useState(false);
  const login = useLoginByPassword();
  const busy = login.isPending;
  const tick = () => setAgreed(true);

  const logIn = () =>
    login.mutate(
      { account, password, deviceInfo: DeviceInfo.getDeviceInfo() },
      {
        onSuccess: () => {
          Toast.success('登陆成功');
          Router.goBack();
        },
        onError: (failure) => Toast.error(failure.statusText),
      },
    );

  const submit = async () => {
    await KeyboardHelper.dismiss();
    withAgreement(agreed, tick, logIn);
  };

  return (
    <AuthScreenFrame testID="screen-Login">
      <TitledHeader title="欢迎回来" message="创作你的世界" />
      <UiKit.Space />
      <UiKit.TextInput value={account} onChangeText={setAccount} placeholder="请输入邮箱账号/砚舟号" disabled={busy} autoComplete="username" />
      <UiKit.Space />
      <UiKit.TextInput
        type="password"
        value={password}
        onChangeText={setPassword}
        placeholder="请输入账号密码"
        disabled={busy}
        autoComplete="current-password"
        onSubmitEditing={() => isAccount(account) && isLoginPassword(password) && !busy && void submit()}
      />
      <UnderlineLink text="验证码登录/注册" disabled={busy} onPress={Router.openRegister} />
      <UiKit.Button
        text="登录"
        loading={busy}
        disabled={!isAccount(account) || !isLoginPassword(password) || busy}
        containerStyle={authStyles.submit}
        onPress={() => void submit()}
      />
      <ThirdPartyLogin style={styles.social} onPressIntercepted={agreementGate(agreed, tick)} />
      <View style={authStyles.bottom}>
        <AgreementCheckbox checked={agreed} disabled={busy} onPress={() => setAgreed((value) => !value)} />
      </View>
    </AuthScreenFrame>
  );
}

const styles = StyleSheet.create({ social: { marginTop: 25 } });
