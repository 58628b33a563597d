// One figure of the history panel: its title over its value, a picture at the right.
import type { ReactNode } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';

export function StatRow({ title, value, right }: { title: string; value: string; right?: ReactNode }) {
  const colors = UiKit.useThemeColors();
  return (
    <View style={styles.row}>
      <View style={styles.text}>
        <Text style={[UiKit.textStyles['font12-medium'], { color: colors.text.secondary }]}>{title}</Text>
        <Text style={[UiKit.textStyles['font15-semibold'], { color: colors.text.primary }]}>{value}</Text>
      </View>
      <View style={styles.right}>{right}</View>
    </View>
  );
}

const styles = StyleSheet.create({
  row: { height: 60, marginVertical: 10, flexDirection: 'row' },
  text: { flex: 1, justifyContent: 'space-around' },
  right: { justifyContent: 'center', alignItems: 'center' },
});
