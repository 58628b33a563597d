// A trashed outline or chapter, read-only: its name over its text, and a header "more" button for
// restoring or deleting it.
import { useLayoutEffect } from 'react';
import { ScrollView, StyleSheet } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../../shell/navigation';

export interface TrashDetailViewProps {
  title?: string;
  content?: string;
  moreAction: () => void;
  testID: string;
}

export function TrashDetailView({ title, content, moreAction, testID }: TrashDetailViewProps) {
  const navigation = Navigation.useNavigation();
  const colors = UiKit.useThemeColors();
  useLayoutEffect(() => {
    navigation.setOptions({ headerRight: UiKit.headerMoreButton({ onPress: moreAction, testID: 'trash-detail-more' }) });
  }, [navigation, moreAction]);
  return (
    <ScrollView testID={testID} style={styles.fill} contentContainerStyle={styles.body}>
      <UiKit.InfoTitle title={title ?? ''} style={[styles.firstTitle, { color: colors.text.primary }]} />
      <UiKit.TempMultilineText value={content} containerStyle={styles.fill} style={styles.text} />
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  body: { flexGrow: 1, padding: 20 },
  firstTitle: { marginTop: 0 },
  text: { flex: 1, paddingRight: 12 },
});
