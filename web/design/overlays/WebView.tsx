// An inline frame showing a web page. The frame is sandboxed without same-origin access, so the
// page inside runs in an opaque origin: it can reach neither the application's storage nor the
// host's commands, which answer only the application's own origin.
import { View } from 'react-native';

export interface WebViewProps {
  source: { uri: string };
}

export function WebView({ source }: WebViewProps) {
  return (
    <View style={{ flex: 1 }}>
      <iframe
        src={source.uri}
        sandbox="allow-scripts allow-forms"
        allowFullScreen
        style={{ flex: 1, border: 'none', width: '100%', height: '100%' }}
      />
    </View>
  );
}
