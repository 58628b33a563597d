// The scrolling column every login and security screen stands in: full height, 25 at the sides,
// and the placement of their main button and bottom block.
import type { ReactNode } from 'react';
import { ScrollView, StyleSheet } from 'react-native';
import { UiKit } from '../../design';

export function AuthScreenFrame({ testID, children }: { testID: string; children: ReactNode }) {
  const colors = UiKit.useThemeColors();
  return (
    <ScrollView
      testID={testID}
      style={{ backgroundColor: colors.background.primary }}
      contentContainerStyle={styles.content}
      keyboardDismissMode="on-drag"
      keyboardShouldPersistTaps="handled"
    >
      {children}
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  content: { flexGrow: 1, paddingHorizontal: 25 },
});

/** The main button 50 below the fields, and the block that holds the agreement at the bottom. */
export const authStyles = StyleSheet.create({
  submit: { marginTop: 50 },
  bottom: { flex: 1, justifyContent: 'flex-end', paddingBottom: 10, minHeight: 60 },
});
