// "更多设置": the one switch "自动检测敏感词". It only stores the choice; nothing reads it yet.
import { ScrollView, StyleSheet } from 'react-native';
import { BookService } from '../../books/BookService';
import { UiKit } from '../../design';

export function EditorMoreSettingScreen() {
  const colors = UiKit.useThemeColors();
  const autoCheck = BookService.useIsAutoCheckSensitiveWords();
  return (
    <ScrollView testID="screen-EditorMoreSetting" style={{ backgroundColor: colors.background.primary }}>
      <UiKit.ListItem
        text="自动检测敏感词"
        onPress={BookService.toggleIsAutoCheckSensitiveWords}
        right={<UiKit.Switch value={autoCheck} style={styles.switch} onChange={BookService.toggleIsAutoCheckSensitiveWords} />}
      />
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  switch: { marginRight: 16 },
});
