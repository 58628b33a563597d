// Stands in for screens that are not built yet: the route's name, and a way back.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';
import { Navigation } from '../shell/navigation';
import { Router } from '../shell/router';

export function PlaceholderScreen() {
  const colors = UiKit.useThemeColors();
  const route = Navigation.useRoute();
  return (
    <View style={[styles.screen, { backgroundColor: colors.background.primary }]} testID={`screen-${route.name}`}>
      <Text style={[UiKit.textStyles['font17-medium'], { color: colors.text.primary }]}>{route.name}</Text>
      <UiKit.Space />
      <UiKit.Button size="medium" text="返回" onPress={() => Router.goBack()} />
    </View>
  );
}

/** A dialog stand-in: a centred card over the overlay. */
export function PlaceholderDialog() {
  const colors = UiKit.useThemeColors();
  const route = Navigation.useRoute();
  return (
    <View style={styles.dialogBackdrop}>
      <View style={[styles.dialog, { backgroundColor: colors.background.primary }]} testID={`dialog-${route.name}`}>
        <Text style={[UiKit.textStyles['font17-medium'], { color: colors.text.primary }]}>{route.name}</Text>
        <UiKit.Space />
        <UiKit.Button size="medium" text="关闭" onPress={() => Router.goBack()} />
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  dialogBackdrop: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  dialog: { width: 300, padding: 24, borderRadius: 20, alignItems: 'center' },
});
