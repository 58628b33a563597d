// Setting a new password with the code of the verification; the login ends afterwards.
import { useState } from 'react';
import { Toast, UiKit } from '../../design';
import { KeyboardHelper } from '../../shell/keyboardHelper';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { useUpdatePassword } from '../api/userHooks';
import { AuthScreenFrame, authStyles } from '../login/AuthScreenFrame';
import { clearLoginState } from '../loginState';
import { isNewPassword, isVerifyCode } from '../validators';
import { CodeHelpFooter, SecurityHeader } from './SecurityPieces';

/** Whether the new password may be sent: a code of the right form, a good password typed twice alike. */
export const canSetPassword = (code: string | undefined, password: string, repeated: string): boolean =>
  isVerifyCode(code) && isNewPassword(password) && password === repeated;

export function SettingPasswordScreen() {
  const { code } = (Navigation.useRoute().params ?? {}) as { code?: string };
  const [password, setPassword] = useState('');
  const [repeated, setRepeated] = useState('');
  const request = useUpdatePassword();

  const submit = async () => {
    await KeyboardHelper.dismiss();
    request.mutate(
      { code: code!, password },
      {
        onSuccess: () => {
          Toast.success('密码修改成功，请重新登录！');
          clearLoginState();
          Router.goHome();
        },
        onError: (failure) => Toast.error(failure.statusText),
      },
    );
  };

  return (
    <AuthScreenFrame testID="screen-SettingPassword">
      <SecurityHeader title="设置密码" message="密码支持英文或数字，8-16位字符，不支持中文或空格" />
      <UiKit.TextInput type="password" value={password} onChangeText={setPassword} placeholder="请输入新的密码" autoComplete="new-password" />
      <UiKit.Space />
      <UiKit.TextInput type="password" value={repeated} onChangeText={setRepeated} placeholder="请再次输入新的密码" autoComplete="new-password" />
      <UiKit.Button
        text="确定"
        disabled={!canSetPassword(code, password, repeated) || request.isPending}
        loading={request.isPending}
        containerStyle={authStyles.submit}
        onPress={() => void submit()}
      />
      <CodeHelpFooter />
    </AuthScreenFrame>
  );
}
