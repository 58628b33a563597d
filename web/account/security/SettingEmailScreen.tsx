// Binding an e-mail address, the first one or a new one (then with the code of the verification).
import { useState } from 'react';
import { Toast, UiKit } from '../../design';
import { KeyboardHelper } from '../../shell/keyboardHelper';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { useBindEmail } from '../api/userHooks';
import { AuthScreenFrame, authStyles } from '../login/AuthScreenFrame';
import { VerifyCodeInput } from '../login/VerifyCodeInput';
import { useCurrentUserInfo } from '../loginState';
import { isEmail } from '../validators';
import { VerificationCodeType } from '../verificationCode';
import { CodeHelpFooter, SecurityHeader } from './SecurityPieces';

export function SettingEmailScreen() {
  const { code } = (Navigation.useRoute().params ?? {}) as { code?: string };
  const hasEmail = isEmail(useCurrentUserInfo()?.email);
  const [email, setEmail] = useState('');
  const [bindCode, setBindCode] = useState('');
  const [complete, setComplete] = useState(false);
  const request = useBindEmail();

  const submit = async () => {
    await KeyboardHelper.dismiss();
    // A first binding has no code of the current address, and sends none.
    const body = code === undefined ? { bindEmail: email, bindCode } : { code, bindEmail: email, bindCode };
    request.mutate(body, {
      onSuccess: () => {
        Toast.success('邮箱绑定成功！');
        Router.goBack(true);
      },
      onError: (failure) => Toast.error(failure.statusText),
    });
  };

  return (
    <AuthScreenFrame testID="screen-SettingEmail">
      <SecurityHeader
        title={hasEmail ? '绑定新邮箱' : '绑定邮箱'}
        message={hasEmail ? '请输入您想要绑定的新邮箱账号及验证码' : '请输入您想要绑定的邮箱账号及验证码'}
      />
      <UiKit.TextInput value={email} onChangeText={setEmail} placeholder={hasEmail ? '请输入新的邮箱账号' : '请输入邮箱账号'} autoComplete="email" />
      <UiKit.Space />
      <VerifyCodeInput email={email} type={VerificationCodeType.BindEmail} onChangeCode={setBindCode} onChangeEnabled={setComplete} />
      <UiKit.Button
        text="确定"
        disabled={!complete || request.isPending}
        loading={request.isPending}
        containerStyle={authStyles.submit}
        onPress={() => void submit()}
      />
      <CodeHelpFooter />
    </AuthScreenFrame>
  );
}
