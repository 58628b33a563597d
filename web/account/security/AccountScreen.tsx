// How the account can be reached: account number, e-mail, password, the WeChat, QQ and Apple
// bindings, and the way to the account's own page.
import type { ReactNode } from 'react';
import { ActivityIndicator, ScrollView, StyleSheet, View } from 'react-native';
import { Toast, UiKit } from '../../design';
import { Alerts } from '../../shell/dialogs/alerts';
import { Router } from '../../shell/router';
import { Share } from '../../shell/share';
import { Utils } from '../../shell/utils';
import { useBindApple, useBindQQ, useBindWX } from '../api/userHooks';
import { accountNumber, useCurrentUserInfo } from '../loginState';
import { buildQQAuthorizeUrl, buildWXAuthorizeUrl } from '../socialAuthorizeUrls';
import { isEmail } from '../validators';
import { bindingKinds, bindingMessage, bindingTexts, isBound, isLastWayIn, type BindingKind } from './bindings';

const confirmUnbind: Record<BindingKind, (confirm: () => void) => void> = {
  wx: Alerts.showUnBindWX,
  qq: Alerts.showUnBindQQ,
  apple: Alerts.showUnBindApple,
};

/** Binding opens the provider's page in the system browser; the deep link coming back completes it. */
const bind: Record<BindingKind, (dark: boolean) => void> = {
  wx: (dark) => Share.share({ url: buildWXAuthorizeUrl('bind', dark) }),
  qq: () => Share.share({ url: buildQQAuthorizeUrl('bind') }),
  apple: () => Toast.warning('当前设备暂不支持绑定Apple账号！'),
};

function Section({ children }: { children: ReactNode }) {
  return (
    <>
      <View style={styles.sectionHeader} />
      {children}
    </>
  );
}

export function AccountScreen() {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const user = useCurrentUserInfo();
  const unbinders = { wx: useBindWX(), qq: useBindQQ(), apple: useBindApple() };
  const hasEmail = isEmail(user?.email);
  const number = accountNumber(user);

  const pressBinding = (kind: BindingKind) => {
    if (!isBound(user, kind)) {
      bind[kind](colors.dark);
      return;
    }
    confirmUnbind[kind](() => {
      if (isLastWayIn(user, kind)) {
        Toast.warning(bindingTexts[kind].lastWayIn);
        return;
      }
      unbinders[kind].mutate(undefined, {
        onSuccess: () => Toast.success(bindingTexts[kind].unbound),
        onError: (failure) => Toast.error(failure.statusText),
      });
    });
  };

  const rowProps = { hoverEnabled: desktop };
  return (
    <ScrollView
      testID="screen-Account"
      style={{ backgroundColor: desktop ? colors.background.primary : colors.background.secondary }}
      contentContainerStyle={styles.list}
    >
      <Section>
        <UiKit.ListItem
          {...rowProps}
          text="砚舟号"
          message={number || undefined}
          onPress={() => Alerts.showAboutCornetId(number)}
        />
        <UiKit.ListItem
          {...rowProps}
          text="邮箱"
          message={hasEmail ? Utils.maskString(user?.email) : '去绑定'}
          onPress={() => (hasEmail ? Router.openModifyEmail() : Router.openSettingEmail())}
        />
        <UiKit.ListItem
          {...rowProps}
          text="修改密码"
          onPress={() => (hasEmail ? Router.openModifyPassword() : Toast.warning('请先绑定邮箱！'))}
        />
      </Section>
      <Section>
        {bindingKinds.map((kind) => (
          <UiKit.ListItem
            key={kind}
            {...rowProps}
            text={bindingTexts[kind].row}
            message={
              unbinders[kind].isPending ? <ActivityIndicator size="small" color={colors.semantic.brand} /> : bindingMessage(user, kind)
            }
            onPress={() => pressBinding(kind)}
          />
        ))}
      </Section>
      <Section>
        <UiKit.ListItem {...rowProps} text="账号" onPress={() => Router.openAccountInfo()} />
      </Section>
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  list: { paddingBottom: 10 },
  sectionHeader: { height: 10 },
});
