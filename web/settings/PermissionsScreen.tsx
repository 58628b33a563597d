// The permission checklist: one row per permission group with its state; a press asks for it.
// The desktop and the browser have no permissions, so there the sheet holds only its title.
import { useCallback, useEffect, useState } from 'react';
import { AppState, Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';
import { BottomSheetFrame } from '../shell/dialogs/BottomSheetFrame';
import { PermissionPrompts } from '../shell/dialogs/PermissionPrompts';
import { SheetHeader } from '../shell/dialogs/SheetHeader';
import { PermissionService, type PermissionRow, type PermissionStatus } from '../shell/permissions';
import { Router } from '../shell/router';

function iconOf(permission: string | undefined): string {
  switch (permission) {
    case 'android.permission.CAMERA':
    case 'ios.permission.CAMERA':
      return 'permission_camera';
    case 'android.permission.READ_EXTERNAL_STORAGE':
    case 'android.permission.WRITE_CALENDAR':
      return 'permission_storage';
    default:
      return 'permission_photo';
  }
}

/** The statuses, read at first and whenever the app becomes active again. */
function usePermissionStatuses() {
  const [statuses, setStatuses] = useState<Record<string, PermissionStatus>>({});
  const read = useCallback(() => void PermissionService.checkPermissions().then(setStatuses), []);
  useEffect(() => {
    read();
    const subscription = AppState.addEventListener('change', (state) => state === 'active' && read());
    return () => subscription.remove();
  }, [read]);
  return { statuses, read };
}

function PermissionItem({ row, granted, first, onPress }: { row: PermissionRow; granted: boolean; first: boolean; onPress: () => void }) {
  const colors = UiKit.useThemeColors();
  return (
    <Pressable style={[styles.row, !first && styles.spaced, { backgroundColor: colors.background.secondary }]} onPress={onPress}>
      <UiKit.Icon icon={iconOf(row.permissions[0])} size={30} color={colors.text.primary} />
      <View style={styles.texts}>
        <Text numberOfLines={1} style={[UiKit.textStyles['font15-semibold'], { color: colors.text.primary }]}>
          {row.title}
        </Text>
        <Text numberOfLines={1} style={[UiKit.textStyles['font12-medium'], styles.message, { color: colors.text.secondary }]}>
          {row.message}
        </Text>
      </View>
      <UiKit.Icon
        icon={granted ? 'check_fill' : 'uncheck'}
        size={30}
        color={granted ? colors.semantic.success : colors.semantic.error}
      />
    </Pressable>
  );
}

export function PermissionsScreen() {
  const colors = UiKit.useThemeColors();
  const { statuses, read } = usePermissionStatuses();
  const isGranted = (row: PermissionRow) =>
    row.permissions.every((permission) => statuses[permission] === 'granted' || statuses[permission] === 'limited');
  return (
    <BottomSheetFrame maxHeight={450}>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]} testID="screen-Permissions">
        <SheetHeader title="权限设置" onlyTitle />
        <ScrollView style={styles.list}>
          {PermissionService.all.map((row, index) => (
            <PermissionItem
              key={row.title}
              row={row}
              first={index === 0}
              granted={isGranted(row)}
              onPress={() => void PermissionPrompts.requestPermissions(row.permissions, read)}
            />
          ))}
        </ScrollView>
        <View style={styles.bottom}>
          <UiKit.Button text="完成" onPress={() => Router.goBack()} />
        </View>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, paddingBottom: 16 },
  list: { flex: 1 },
  row: { height: 70, marginHorizontal: 16, borderRadius: 10, flexDirection: 'row', alignItems: 'center', paddingHorizontal: 16 },
  spaced: { marginTop: 16 },
  texts: { flex: 1, marginHorizontal: 12 },
  message: { marginTop: 6 },
  bottom: { paddingHorizontal: 16 },
});
