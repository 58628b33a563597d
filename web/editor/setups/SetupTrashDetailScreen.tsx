// A deleted setup, read only: its name, description and attributes. The header's more button
// restores or permanently deletes it, and either closes this view.
import { useEffect, useMemo } from 'react';
import { ScrollView, StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { ActionSheets } from '../../books/actions/actionSheets';
import { SetupRepository } from '../../data';
import { UiKit } from '../../design';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';

export function SetupTrashDetailScreen() {
  const { setupId } = Navigation.useRoute().params as { setupId: string };
  const navigation = Navigation.useNavigation();
  const colors = UiKit.useThemeColors();
  const { bottom } = useSafeAreaInsets();
  const setup = SetupRepository.useSetupById(setupId);
  const attributes = SetupRepository.useSetupsByParentIds(useMemo(() => [setupId], [setupId]));

  useEffect(() => {
    navigation.setOptions({
      headerRight: UiKit.headerMoreButton({ onPress: () => ActionSheets.openTrashSetupMoreAction(setupId, Router.goBack) }),
    });
  }, [navigation, setupId]);

  return (
    <ScrollView testID="screen-SetupTrashDetail" style={{ backgroundColor: colors.background.primary }} contentContainerStyle={[styles.list, { paddingBottom: 20 + bottom }]}>
      <UiKit.InfoTitle title="设定名称" style={styles.firstTitle} />
      <UiKit.TextInput disabled value={setup?.name ?? ''} />
      <UiKit.InfoTitle title="设定描述" />
      <UiKit.TempMultilineText value={setup?.brief ?? ''} style={styles.description} />
      {!!attributes?.length && <UiKit.DashedLine style={styles.rule} />}
      {attributes?.map((attribute) => (
        <View key={attribute.id}>
          <UiKit.InfoTitle title={attribute.name} style={{ color: colors.text.primary }} />
          <UiKit.TempMultilineText value={attribute.brief ?? ''} style={styles.attribute} />
        </View>
      ))}
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  list: { padding: 20 },
  firstTitle: { marginTop: 0 },
  description: { minHeight: 200 },
  rule: { marginTop: 56, marginBottom: 16 },
  attribute: { minHeight: 120 },
});
