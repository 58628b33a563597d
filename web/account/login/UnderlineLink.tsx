// A small underlined text at the right edge that leads to another way of logging in.
import { Pressable, StyleSheet, Text } from 'react-native';
import { UiKit } from '../../design';

export interface UnderlineLinkProps {
  text: string;
  disabled?: boolean;
  onPress?: () => void;
}

export function UnderlineLink({ text, disabled, onPress }: UnderlineLinkProps) {
  const colors = UiKit.useThemeColors();
  return (
    <Pressable style={styles.link} disabled={disabled} onPress={onPress} accessibilityRole="link">
      <Text style={[UiKit.textStyles.font13, styles.text, { color: colors.text.secondary }]}>{text}</Text>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  link: { height: 35, alignSelf: 'flex-end', justifyContent: 'center', cursor: 'pointer' },
  text: { textDecorationLine: 'underline' },
});
