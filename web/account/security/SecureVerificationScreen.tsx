// Before changing the e-mail or the password: a code sent to the current address. The code is not
// checked here; it travels with the change itself.
import { useState } from 'react';
import { UiKit } from '../../design';
import { KeyboardHelper } from '../../shell/keyboardHelper';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { Utils } from '../../shell/utils';
import { AuthScreenFrame, authStyles } from '../login/AuthScreenFrame';
import { VerifyCodeInput } from '../login/VerifyCodeInput';
import { useCurrentUserInfo } from '../loginState';
import { VerificationCodeType } from '../verificationCode';
import { CodeHelpFooter, SecurityHeader } from './SecurityPieces';

export function SecureVerificationScreen() {
  const { type } = (Navigation.useRoute().params ?? {}) as { type?: 'email' | 'password' };
  const email = useCurrentUserInfo()?.email;
  const [code, setCode] = useState('');
  const [complete, setComplete] = useState(false);

  const next = async () => {
    await KeyboardHelper.dismiss();
    if (type === 'password') Router.openSettingPassword({ code });
    else Router.openSettingEmail({ code });
  };

  return (
    <AuthScreenFrame testID="screen-SecureVerification">
      <SecurityHeader
        title="安全验证"
        message={`请输入发送至${Utils.maskString(email)}的6位验证码，有效期1分钟。如未收到，请尝试重新获取验证码。`}
      />
      <VerifyCodeInput
        email={email}
        type={type === 'password' ? VerificationCodeType.UpdatePassword : VerificationCodeType.UpdateEmail}
        onChangeCode={setCode}
        onChangeEnabled={setComplete}
      />
      <UiKit.Button text="下一步" disabled={!complete} containerStyle={authStyles.submit} onPress={() => void next()} />
      <CodeHelpFooter />
    </AuthScreenFrame>
  );
}
