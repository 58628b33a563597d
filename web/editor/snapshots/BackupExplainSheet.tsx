// The sheet that explains local snapshots or cloud backups and how their comparison is marked.
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';
import { BottomSheetFrame } from '../../shell/dialogs/BottomSheetFrame';
import { SheetHeader } from '../../shell/dialogs/SheetHeader';
import { Navigation } from '../../shell/navigation';
import { explanationSections, type BackupExplainType } from './backupExplain';

export function BackupExplainSheet() {
  const { type = 0 } = (Navigation.useRoute().params ?? {}) as { type?: BackupExplainType };
  const colors = UiKit.useThemeColors();
  const title = [UiKit.textStyles['font12-medium'], { color: colors.text.secondary }];
  const text = [UiKit.textStyles.font15, styles.text, { color: colors.text.primary }];
  return (
    <BottomSheetFrame>
      <View testID="screen-BackupExplain" style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <SheetHeader title="基础说明" close style={[styles.header, { borderBottomColor: colors.border.primary }]} />
        <ScrollView bounces={false} contentContainerStyle={styles.content}>
          {explanationSections(type).map((section) => (
            <View key={section.title} style={[styles.section, styles.bordered, { borderBottomColor: colors.border.primary }]}>
              <Text style={title}>{section.title}</Text>
              <Text style={text}>{section.text}</Text>
            </View>
          ))}
          <View style={styles.section}>
            <Text style={title}>标注说明</Text>
            <Text style={text}>
              <Text style={{ color: colors.text.inverse, backgroundColor: colors.semantic.success }}>{'新增的内容加绿底\n'}</Text>
              <Text style={{ color: colors.text.secondary, textDecorationLine: 'line-through', textDecorationColor: colors.semantic.error }}>
                删除的内容灰置加删除线
              </Text>
            </Text>
          </View>
        </ScrollView>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 20, overflow: 'hidden', flexShrink: 1 },
  header: { borderBottomWidth: StyleSheet.hairlineWidth },
  content: { paddingBottom: 30 },
  section: { paddingHorizontal: 16, paddingVertical: 20 },
  bordered: { minHeight: 90, borderBottomWidth: StyleSheet.hairlineWidth },
  text: { lineHeight: 23, marginTop: 10 },
});
