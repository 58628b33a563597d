// Walking skeleton of the root component (the real providers replace it): the app's name and,
// inside the desktop host, the computer name the host reports.
import { useEffect, useState } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { getComputerName } from './shell/host';

export function App() {
  const [computerName, setComputerName] = useState<string>();

  useEffect(() => {
    let live = true;
    getComputerName().then(
      (name) => live && setComputerName(name),
      () => {},
    );
    return () => {
      live = false;
    };
  }, []);

  return (
    <View style={styles.window}>
      <Text style={styles.title}>砚舟</Text>
      {computerName !== undefined && (
        <Text style={styles.detail} testID="computer-name">
          {computerName}
        </Text>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  window: { flex: 1, alignItems: 'center', justifyContent: 'center', backgroundColor: '#ffffff' },
  title: { fontSize: 32, color: '#1f1f1f' },
  detail: { marginTop: 12, fontSize: 14, color: '#6b6b6b' },
});
