// Logging in with an e-mail address and a code sent to it; an address without an account is
// registered on the way.
import { useState } from 'react';
import { View } from 'react-native';
import { Toast, UiKit } from '../../design';
import { DeviceInfo } from '../../shell/deviceInfo';
import { KeyboardHelper } from '../../shell/keyboardHelper';
import { Router } from '../../shell/router';
import { useLoginByCode } from '../api/loginHooks';
import { VerificationCodeType } from '../verificationCode';
import { AgreementCheckbox } from './AgreementCheckbox';
import { withAgreement } from './agreement';
import { AuthScreenFrame, authStyles as styles } from './AuthScreenFrame';
import { TitledHeader } from './TitledHeader';
import { UnderlineLink } from './UnderlineLink';
import { VerifyCodeInput } from './VerifyCodeInput';

export function RegisterScreen() {
  const [account, setAccount] = useState('');
  const [code, setCode] = useState('');
  const [complete, setComplete] = useState(false);
  const [agreed, setAgreed] = useState(false);
  const login = useLoginByCode();

  const logIn = () =>
    login.mutate(
      { account, code, deviceInfo: DeviceInfo.getDeviceInfo() },
      {
        onSuccess: () => {
          Toast.success('登陆成功');
          Router.goBack(true);
        },
        onError: (failure) => Toast.error(failure.statusText),
      },
    );

  const submit = async () => {
    await KeyboardHelper.dismiss();
    withAgreement(agreed, () => setAgreed(true), logIn);
  };

  return (
    <AuthScreenFrame testID="screen-Register">
      <TitledHeader title="欢迎登录砚舟" message="未注册的账号将自动创建" />
      <UiKit.Space />
      <UiKit.TextInput value={account} onChangeText={setAccount} placeholder="请输入邮箱账号" autoComplete="email" />
      <UiKit.Space />
      <VerifyCodeInput email={account} type={VerificationCodeType.Login} onChangeCode={setCode} onChangeEnabled={setComplete} />
      <UnderlineLink text="切换密码登录" onPress={() => Router.goBack()} />
      <UiKit.Button
        text="登录/注册"
        loading={login.isPending}
        disabled={!complete || login.isPending}
        containerStyle={styles.submit}
        onPress={() => void submit()}
      />
      <View style={styles.bottom}>
        <AgreementCheckbox checked={agreed} onPress={() => setAgreed((value) => !value)} />
      </View>
    </AuthScreenFrame>
  );
}
