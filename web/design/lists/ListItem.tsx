// A settings row: icon, text, message and a right part (a chevron by default). Without `onPress`
// the row ignores the pointer entirely: no press and no hover fill.
import type { ReactNode } from 'react';
import { Pressable, StyleSheet, Text, type GestureResponderEvent, type StyleProp, type ViewStyle } from 'react-native';
import { Hoverable } from '../kit/Hoverable';
import { Icon } from '../kit/icon';
import { textStyles } from '../textStyles';
import { useDesktopStyle, useThemeColors } from '../theme/theme';

export interface ListItemProps {
  text?: string;
  message?: ReactNode;
  icon?: string;
  right?: ReactNode;
  onPress?: (event: GestureResponderEvent) => void;
  isSelected?: boolean;
  hoverEnabled?: boolean;
  style?: StyleProp<ViewStyle>;
}

export function ListItem({ text, message, icon, right, onPress, isSelected, hoverEnabled, style }: ListItemProps) {
  const colors = useThemeColors();
  const desktop = useDesktopStyle();
  const inert = !onPress;
  const fill = (hovered: boolean) => {
    if (isSelected) return colors.semantic.brandSubtle;
    return hoverEnabled && hovered ? colors.background.secondary : colors.background.primary;
  };
  return (
    <Hoverable style={inert && styles.inert}>
      {({ hovered }) => (
        <Pressable
          onPress={onPress}
          disabled={inert}
          style={[
            styles.row,
            { borderBottomColor: colors.border.primary, borderRadius: desktop ? 5 : 0, backgroundColor: fill(hovered) },
            style,
            inert && styles.inert,
          ]}
        >
          {icon && <Icon icon={icon} size={30} color={colors.text.primary} style={styles.icon} />}
          <Text style={[textStyles['font15-medium'], styles.text, { color: colors.text.primary }]}>{text}</Text>
          {typeof message === 'string' ? (
            <Text style={[textStyles['font11-medium'], { color: colors.text.secondary }]}>{message}</Text>
          ) : (
            message
          )}
          {right === undefined ? <Icon icon="chevron-right" size={25} color={colors.text.gray} style={styles.chevron} /> : right}
        </Pressable>
      )}
    </Hoverable>
  );
}

const styles = StyleSheet.create({
  inert: { pointerEvents: 'none' },
  row: {
    height: 60,
    flexDirection: 'row',
    alignItems: 'center',
    paddingLeft: 16,
    overflow: 'hidden',
    borderBottomWidth: StyleSheet.hairlineWidth,
    borderStyle: 'solid',
    cursor: 'pointer',
  },
  icon: { marginRight: 12 },
  text: { flex: 1 },
  chevron: { marginLeft: 16, marginRight: 12 },
});
