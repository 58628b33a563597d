// The WeChat and QQ buttons: each opens the provider's login page in the system browser, after the
// screen has had its say (the agreement). The login finishes when the browser comes back by deep link.
import { StyleSheet, View, type StyleProp, type ViewStyle } from 'react-native';
import { UiKit } from '../../design';
import { Share } from '../../shell/share';
import { buildQQAuthorizeUrl, buildWXAuthorizeUrl } from '../socialAuthorizeUrls';

export interface ThirdPartyLoginProps {
  style?: StyleProp<ViewStyle>;
  onIsPending?: (pending: boolean) => void;
  /** Resolves true to stop the press. */
  onPressIntercepted?: () => Promise<boolean>;
}

const providers = [
  { icon: 'login-wechat', color: '#50B674', url: (dark: boolean) => buildWXAuthorizeUrl('login', dark) },
  { icon: 'login-qq', color: '#30A5DD', url: () => buildQQAuthorizeUrl('login') },
];

export function ThirdPartyLogin({ style, onIsPending, onPressIntercepted }: ThirdPartyLoginProps) {
  const { dark } = UiKit.useThemeColors();
  const press = async (url: (dark: boolean) => string) => {
    onIsPending?.(false);
    if (await onPressIntercepted?.()) return;
    Share.share({ url: url(dark) });
  };
  return (
    <View style={[styles.row, style]}>
      {providers.map(({ icon, color, url }) => (
        <UiKit.IconButton
          key={icon}
          testID={icon}
          icon={icon}
          iconColor={color}
          size={56}
          iconSize="huge"
          containerColor="transparent"
          style={styles.button}
          onPress={() => void press(url)}
        />
      ))}
    </View>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', justifyContent: 'center' },
  button: { marginHorizontal: 12 },
});
