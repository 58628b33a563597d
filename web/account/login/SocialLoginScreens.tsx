// The providers' authorisation pages shown inside the window, with a way back. The desktop program
// itself opens them in the system browser; these routes remain for the routes' openers.
import { useMemo } from 'react';
import { ActivityIndicator, StyleSheet, View } from 'react-native';
import { UiKit, WebView } from '../../design';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import type { SocialKind } from '../../shell/socialState';
import { useAuthorize } from '../socialAuthorize';
import { buildQQAuthorizeUrl, buildWXAuthorizeUrl } from '../socialAuthorizeUrls';

function SocialPage({ testID, url, backText }: { testID: string; url: string; backText: string }) {
  const colors = UiKit.useThemeColors();
  const { isPending } = useAuthorize();
  return (
    <View testID={testID} style={styles.page}>
      {isPending ? (
        <View style={styles.loading}>
          <ActivityIndicator size="large" color={colors.semantic.brand} />
        </View>
      ) : (
        <WebView source={{ uri: url }} />
      )}
      <View style={styles.back} pointerEvents="box-none">
        <UiKit.Button size="large" text={backText} onPress={() => Router.goBack()} />
      </View>
    </View>
  );
}

const useKind = () => (Navigation.useRoute().params as { type?: SocialKind } | undefined)?.type ?? 'login';

export function WXLoginScreen() {
  const kind = useKind();
  const { dark } = UiKit.useThemeColors();
  const url = useMemo(() => buildWXAuthorizeUrl(kind, dark), [kind, dark]);
  return <SocialPage testID="screen-WXLogin" url={url} backText="返回" />;
}

export function QQLoginScreen() {
  const kind = useKind();
  const url = useMemo(() => buildQQAuthorizeUrl(kind), [kind]);
  return <SocialPage testID="screen-QQLogin" url={url} backText=" 返回" />;
}

const styles = StyleSheet.create({
  page: { flex: 1, backgroundColor: 'transparent' },
  loading: { flex: 1, alignItems: 'center', justifyContent: 'center', paddingBottom: 60 },
  back: { position: 'absolute', left: 0, right: 0, bottom: 30, alignItems: 'center' },
});
