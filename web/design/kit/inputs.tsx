// Text fields: one-line, multi-line, the content field, and the read-only stand-in for it.
import { useState, type ReactNode, type Ref } from 'react';
import { Pressable, TextInput as NativeTextInput, StyleSheet, Text, View, type StyleProp, type TextInputProps as NativeTextInputProps, type TextStyle, type ViewStyle } from 'react-native';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { IconButton } from './IconButton';
import { MarkdownTextInput } from './MarkdownTextInput';

export { MarkdownTextInput, type MarkdownTextInputProps } from './MarkdownTextInput';

export interface TextInputProps extends NativeTextInputProps {
  type?: 'password';
  disabled?: boolean;
  onPress?: () => void;
  right?: ReactNode;
  containerStyle?: StyleProp<ViewStyle>;
  style?: StyleProp<TextStyle>;
  ref?: Ref<unknown>;
}

function useFieldColors() {
  const colors = useThemeColors();
  return {
    colors,
    input: { color: colors.text.primary, caretColor: colors.semantic.brand } as TextStyle,
    props: { placeholderTextColor: colors.text.gray, selectionColor: colors.semantic.brand, cursorColor: colors.semantic.brand },
  };
}

export function TextInput({ type, disabled, onPress, right, containerStyle, style, ...inputProps }: TextInputProps) {
  const field = useFieldColors();
  const [masked, setMasked] = useState(true);
  const input = (
    <NativeTextInput
      returnKeyType="done"
      {...field.props}
      {...inputProps}
      editable={!disabled}
      secureTextEntry={type === 'password' && masked}
      style={[styles.input, textStyles['font15-medium'], field.input, style]}
    />
  );
  return (
    <View style={[styles.row, { backgroundColor: field.colors.background.secondary }, containerStyle]}>
      {disabled ? (
        <Pressable style={styles.fill} onPress={onPress}>
          <View pointerEvents="none" style={styles.fill}>
            {input}
          </View>
        </Pressable>
      ) : (
        input
      )}
      {right}
      {type === 'password' && (
        <IconButton
          icon={masked ? 'quarn-password-invisible' : 'quarn-password-visible'}
          size={52}
          hoverEnabled
          style={{ borderRadius: 0 }}
          containerColor="transparent"
          onPress={() => setMasked((value) => !value)}
        />
      )}
    </View>
  );
}

export function MultilineTextInput({ containerStyle, style, ...props }: TextInputProps) {
  return (
    <TextInput
      returnKeyType="default"
      {...props}
      multiline
      containerStyle={[styles.multilineContainer, containerStyle]}
      style={[styles.multiline, style]}
    />
  );
}

export interface TempMultilineTextProps {
  value?: string;
  placeholder?: string;
  onPress?: () => void;
  style?: StyleProp<ViewStyle>;
  containerStyle?: StyleProp<ViewStyle>;
}

export function TempMultilineText({ value, placeholder, onPress, style, containerStyle }: TempMultilineTextProps) {
  const colors = useThemeColors();
  return (
    <Pressable style={containerStyle} onPress={onPress}>
      <View style={[styles.tempBox, { backgroundColor: colors.background.secondary }, style]}>
        <Text style={[textStyles['font15-medium'], { color: value === undefined ? colors.text.gray : colors.text.primary }]}>
          {value === undefined ? placeholder : value}
        </Text>
      </View>
    </Pressable>
  );
}

export interface TempContentInputProps extends TempMultilineTextProps {
  disabled?: boolean;
  onChangeText?: (text: string) => void;
}

export function TempContentInput({ disabled, onChangeText, ...props }: TempContentInputProps) {
  if (disabled) return <TempMultilineText {...props} />;
  const { value, placeholder, onPress, style, containerStyle } = props;
  return (
    <MarkdownTextInput
      value={value}
      placeholder={placeholder}
      onChangeText={onChangeText}
      onPress={onPress}
      style={style as StyleProp<TextStyle>}
      containerStyle={containerStyle}
    />
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', alignItems: 'center', height: 52, borderRadius: 10, overflow: 'hidden' },
  fill: { flex: 1, alignSelf: 'stretch' },
  input: { flex: 1, alignSelf: 'stretch', paddingHorizontal: 16, borderWidth: 0, outlineStyle: 'none' },
  multilineContainer: { height: 'auto', padding: 16 },
  multiline: { minHeight: 300, textAlignVertical: 'top' },
  tempBox: { minHeight: 300, borderRadius: 10, padding: 16 },
});
