// The kit's text button in four sizes, and the link-style button of navigation headers.
import type { ReactNode, Ref } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, type GestureResponderEvent, type StyleProp, type TextStyle, type ViewStyle } from 'react-native';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { noDragRegion } from './appRegion';
import { Icon } from './icon';

export type ButtonSize = 'small' | 'medium' | 'large';

export interface ButtonProps {
  text?: string;
  onPress?: (event: GestureResponderEvent) => void;
  size?: ButtonSize;
  variant?: 'outlined' | 'link';
  danger?: boolean;
  disabled?: boolean;
  loading?: boolean;
  icon?: string;
  right?: ReactNode;
  hoverEnabled?: boolean;
  containerColor?: string;
  textColor?: string;
  hoverColor?: string;
  disabledContainerColor?: string;
  disabledTextColor?: string;
  containerStyle?: StyleProp<ViewStyle>;
  labelStyle?: StyleProp<TextStyle>;
  ref?: Ref<unknown>;
}

const sizeStyles = {
  small: { box: { minWidth: 90, height: 32, borderRadius: 16 }, label: textStyles.font13 },
  medium: { box: { minWidth: 100, height: 36, borderRadius: 18 }, label: textStyles['font13-medium'] },
  large: { box: { minWidth: 150, height: 44, borderRadius: 22 }, label: textStyles['font16-medium'] },
  default: { box: { height: 52, borderRadius: 10 }, label: textStyles['font16-medium'] },
};

export function Button(props: ButtonProps) {
  const colors = useThemeColors();
  const { text = '', size, variant, danger, disabled, loading, icon, right, hoverEnabled } = props;
  const sized = sizeStyles[size ?? 'default'];

  const fill = (hovered: boolean) => {
    if (disabled) return props.disabledContainerColor ?? colors.background.disabled;
    if (hoverEnabled && hovered) return props.hoverColor ?? colors.background.secondary;
    if (props.containerColor) return props.containerColor;
    if (danger) return colors.semantic.error;
    return variant === 'link' ? 'transparent' : colors.semantic.brand;
  };
  const labelColor = disabled
    ? (props.disabledTextColor ?? colors.text.disabled)
    : (props.textColor ??
      (variant === 'link' ? colors.semantic.brand : variant === 'outlined' ? colors.text.primary : colors.text.inverse));

  return (
    <Pressable
      ref={props.ref}
      onPress={props.onPress}
      disabled={disabled}
      accessibilityRole="button"
      dataSet={noDragRegion.dataSet}
      style={({ hovered }) => [
        styles.row,
        sized.box,
        variant === 'outlined' && { borderWidth: StyleSheet.hairlineWidth, borderColor: colors.border.primary, borderRadius: 5 },
        props.containerStyle,
        noDragRegion.style,
        { backgroundColor: fill(hovered) },
      ]}
    >
      {loading && <ActivityIndicator size="small" color={labelColor} style={text !== '' && styles.gap} />}
      {icon && <Icon icon={icon} size={19} color={labelColor} style={styles.gap} />}
      <Text numberOfLines={1} style={[styles.label, sized.label, props.labelStyle, { color: labelColor }]}>
        {text}
      </Text>
      {right}
    </Pressable>
  );
}

export function HeaderTextButton(props: ButtonProps) {
  return (
    <Button
      {...props}
      variant="link"
      hoverEnabled
      disabledContainerColor="transparent"
      labelStyle={[textStyles['font13-medium'], props.labelStyle]}
      containerStyle={[styles.header, props.containerStyle]}
    />
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', alignItems: 'center', justifyContent: 'center', paddingHorizontal: 12, cursor: 'pointer' },
  gap: { marginRight: 10 },
  label: { textAlign: 'center' },
  header: { paddingHorizontal: 12, marginHorizontal: 8, height: 36 },
});
