// The devices on which the account has logged in, newest login first as the service lists them.
import dayjs from 'dayjs';
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../../design';
import type { LoginDeviceItem } from '../api/apiTypes';
import { useLoginDevices } from '../api/userHooks';
import { deviceIcon } from './deviceIcons';

const PLACEHOLDER_ROWS = 20;

function DeviceRow({ item }: { item: LoginDeviceItem }) {
  const colors = UiKit.useThemeColors();
  const text = { color: colors.text.primary };
  return (
    <View style={[styles.row, { borderBottomColor: colors.border.primary }]}>
      <UiKit.Icon icon={deviceIcon(item.deviceInfo?.platform)} size={28} color={colors.text.primary} />
      <View style={styles.column}>
        <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], styles.line, text]}>
          {item.deviceInfo?.name || '未知设备'}
        </Text>
        <Text numberOfLines={1} style={[UiKit.textStyles['font12-medium'], styles.line, text]}>
          {dayjs(item.loginTime).format('YYYY-MM-DD HH:mm:ss')}
        </Text>
      </View>
    </View>
  );
}

function PlaceholderRows({ header }: { header: boolean }) {
  return (
    <View>
      {header && <View style={styles.header} />}
      {Array.from({ length: PLACEHOLDER_ROWS }, (_, index) => (
        <View key={index} style={styles.placeholderRow}>
          <UiKit.GradientShimmer width={28} height={28} style={{ borderRadius: 5 }} />
          <View style={styles.placeholderColumn}>
            <UiKit.GradientShimmer width={250} height={18} style={{ borderRadius: 3, marginVertical: 2 }} />
            <UiKit.GradientShimmer width={130} height={16} style={{ borderRadius: 3, marginVertical: 3 }} />
          </View>
        </View>
      ))}
    </View>
  );
}

export function LoginDeviceScreen() {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const { bottom } = useSafeAreaInsets();
  const devices = useLoginDevices();
  return (
    <View testID="screen-LoginDevice" style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      <UiKit.Skeleton
        isLoading={devices.isLoading}
        loading={<PlaceholderRows header={desktop} />}
        isError={devices.isError}
        errorMessage={devices.error?.message}
        refetch={() => void devices.refetch()}
        isEmpty={devices.isSuccess && (devices.data ?? []).length === 0}
        backgroundColor={colors.background.primary}
      >
        <ScrollView contentContainerStyle={{ paddingBottom: bottom }}>
          {desktop && <View style={styles.header} />}
          {(devices.data ?? []).map((item, index) => (
            <DeviceRow key={index} item={item} />
          ))}
        </ScrollView>
      </UiKit.Skeleton>
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1 },
  header: { height: 10 },
  row: { height: 60, paddingHorizontal: 20, flexDirection: 'row', alignItems: 'center', borderBottomWidth: StyleSheet.hairlineWidth },
  column: { flex: 1, marginLeft: 16 },
  line: { lineHeight: 22 },
  placeholderRow: { height: 60, paddingHorizontal: 20, flexDirection: 'row', alignItems: 'center' },
  placeholderColumn: { marginLeft: 16, justifyContent: 'space-evenly' },
});
