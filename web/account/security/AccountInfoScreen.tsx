// The account's own page: the way to deactivate it and the day it was registered.
import dayjs from 'dayjs';
import { ScrollView, StyleSheet, View } from 'react-native';
import { UiKit } from '../../design';
import { Router } from '../../shell/router';
import { useCurrentUserInfo } from '../loginState';

export function AccountInfoScreen() {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const user = useCurrentUserInfo();
  return (
    <ScrollView testID="screen-AccountInfo" style={{ backgroundColor: desktop ? colors.background.primary : colors.background.secondary }}>
      <View style={styles.header} />
      <UiKit.ListItem hoverEnabled={desktop} text="注销账号" onPress={() => Router.openAccountDeactivate()} />
      <UiKit.ListItem text="注册于" message={user?.createTime ? dayjs(user.createTime).format('YYYY年MM月DD日') : undefined} right={null} />
    </ScrollView>
  );
}

const styles = StyleSheet.create({ header: { height: 10 } });
