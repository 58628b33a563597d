// The 6-digit code field with its send button. It keeps digits only and reports whether the address
// and the code together are complete.
import { useEffect, useRef, useState } from 'react';
import { StyleSheet } from 'react-native';
import { Toast, UiKit } from '../../design';
import { digitsOnly, isEmail, isVerifyCode } from '../validators';
import { useVerificationCode, type VerificationCodeType } from '../verificationCode';

export interface VerifyCodeInputProps {
  /** The address the code is sent to. */
  email: string | undefined;
  type: VerificationCodeType;
  onChangeCode: (code: string) => void;
  onChangeEnabled: (complete: boolean) => void;
}

export function VerifyCodeInput({ email, type, onChangeCode, onChangeEnabled }: VerifyCodeInputProps) {
  const colors = UiKit.useThemeColors();
  const field = useRef<HTMLInputElement>(null);
  const [code, setCode] = useState('');
  const { sendCode, isPending, enabled, text } = useVerificationCode({
    type,
    onSuccess: () => {
      Toast.success('验证码发送成功！');
      field.current?.focus();
    },
    onError: (failure) => Toast.error(failure.statusText),
  });

  const complete = isEmail(email) && isVerifyCode(code);
  useEffect(() => onChangeEnabled(complete), [complete]);

  const change = (typed: string) => {
    const digits = digitsOnly(typed);
    setCode(digits);
    onChangeCode(digits);
  };
  const canSend = enabled && isEmail(email);

  return (
    <UiKit.TextInput
      ref={field}
      value={code}
      onChangeText={change}
      placeholder="请输入验证码"
      keyboardType="number-pad"
      inputMode="numeric"
      maxLength={6}
      autoComplete="one-time-code"
      right={
        <UiKit.Button
          variant="link"
          text={isPending ? '' : text}
          loading={isPending}
          disabled={!canSend}
          disabledContainerColor="transparent"
          labelStyle={UiKit.textStyles['font15-medium']}
          containerStyle={styles.send}
          textColor={colors.semantic.brand}
          onPress={() => sendCode(email!)}
        />
      }
    />
  );
}

const styles = StyleSheet.create({
  send: { paddingHorizontal: 16, height: 52 },
});
