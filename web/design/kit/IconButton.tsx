// A round button holding one icon.
import type { Ref } from 'react';
import { Pressable, StyleSheet, type GestureResponderEvent, type StyleProp, type ViewStyle } from 'react-native';
import { useThemeColors } from '../theme/theme';
import { noDragRegion } from './appRegion';
import { Icon } from './icon';

export const iconSizes = { micro: 18, tiny: 23, mini: 28, small: 32, normal: 36, medium: 40, large: 44, huge: 56 };
export type IconSizeName = keyof typeof iconSizes;

export interface IconButtonProps {
  icon: string;
  onPress?: (event: GestureResponderEvent) => void;
  size?: number;
  iconSize?: number | IconSizeName;
  iconColor?: string;
  containerColor?: string;
  hoverColor?: string;
  hoverEnabled?: boolean;
  disabled?: boolean;
  style?: StyleProp<ViewStyle>;
  ref?: Ref<unknown>;
  testID?: string;
}

/** A number as it is, a known name as its size, anything else the default 23. */
export function resolveIconSize(iconSize: number | string | undefined): number {
  if (typeof iconSize === 'number') return iconSize;
  return iconSizes[iconSize as IconSizeName] ?? iconSizes.tiny;
}

export function IconButton({ icon, onPress, size = 36, iconSize, iconColor, containerColor, hoverColor, hoverEnabled, disabled, style, ref, testID }: IconButtonProps) {
  const colors = useThemeColors();
  return (
    <Pressable
      ref={ref}
      testID={testID}
      onPress={onPress}
      disabled={disabled}
      accessibilityRole="button"
      dataSet={noDragRegion.dataSet}
      style={({ hovered }) => [
        styles.round,
        style,
        noDragRegion.style,
        {
          width: size,
          height: size,
          backgroundColor:
            hoverEnabled && hovered ? (hoverColor ?? colors.semantic.brandSubtle) : (containerColor ?? colors.background.secondary),
        },
      ]}
    >
      <Icon icon={icon} size={resolveIconSize(iconSize)} color={iconColor ?? colors.text.primary} />
    </Pressable>
  );
}

const styles = StyleSheet.create({
  round: { borderRadius: 30, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
});
