// A screen's large title with a line below it, at the top of the account screens.
import { StyleSheet, Text, View, type StyleProp, type TextStyle, type ViewStyle } from 'react-native';
import { UiKit } from '../../design';

export interface TitledHeaderProps {
  title: string;
  message: string;
  containerStyle?: StyleProp<ViewStyle>;
  titleStyle?: StyleProp<TextStyle>;
  messageStyle?: StyleProp<TextStyle>;
}

export function TitledHeader({ title, message, containerStyle, titleStyle, messageStyle }: TitledHeaderProps) {
  const colors = UiKit.useThemeColors();
  return (
    <View style={[styles.column, containerStyle]}>
      <Text style={[UiKit.textStyles['font34-semibold'], { color: colors.text.primary }, titleStyle]}>{title}</Text>
      <Text style={[UiKit.textStyles['font15-medium'], styles.message, { color: colors.text.secondary }, messageStyle]}>{message}</Text>
    </View>
  );
}

const styles = StyleSheet.create({
  column: { height: 60, marginTop: 16, marginBottom: 10, justifyContent: 'space-between' },
  message: { marginTop: 3 },
});
