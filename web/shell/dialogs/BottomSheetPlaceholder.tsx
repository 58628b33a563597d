// The BottomSheet route: an empty sheet that no operation opens.
import { StyleSheet, View } from 'react-native';

export function BottomSheetPlaceholder() {
  return (
    <View style={styles.layer}>
      <View style={[StyleSheet.absoluteFill, styles.transparent]} />
      <View style={styles.sheet} />
    </View>
  );
}

const styles = StyleSheet.create({
  layer: { flex: 1, justifyContent: 'flex-end' },
  transparent: { backgroundColor: 'transparent' },
  sheet: { width: '100%', height: '90%', borderTopLeftRadius: 20, borderTopRightRadius: 20, paddingTop: 20 },
});
