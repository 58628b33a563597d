// Spacers, rules, the horizontal fade and section titles.
import { useId } from 'react';
import { StyleSheet, Text, View, type StyleProp, type TextStyle, type ViewStyle } from 'react-native';
import Svg, { Defs, Line, LinearGradient, Rect, Stop } from 'react-native-svg';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';

export function Space({ height = 20 }: { height?: number }) {
  return <View style={{ height }} />;
}

export interface DividerProps {
  horizontalInset?: boolean;
  verticalInset?: boolean;
  style?: StyleProp<ViewStyle>;
}

export function Divider({ horizontalInset, verticalInset, style }: DividerProps) {
  const colors = useThemeColors();
  return (
    <View
      style={[
        { borderBottomWidth: StyleSheet.hairlineWidth, borderBottomColor: colors.border.primary },
        horizontalInset && { marginHorizontal: 16 },
        verticalInset && { marginVertical: 5 },
        style,
      ]}
    />
  );
}

export interface DashedLineProps {
  stroke?: string;
  strokeDasharray?: number[];
  style?: StyleProp<ViewStyle>;
}

export function DashedLine({ stroke, strokeDasharray = [2, 3], style }: DashedLineProps) {
  const colors = useThemeColors();
  return (
    <Svg width="100%" height={StyleSheet.hairlineWidth} style={style}>
      <Line x1="0" y1="50%" x2="100%" y2="50%" stroke={stroke ?? colors.border.primary} strokeDasharray={strokeDasharray} />
    </Svg>
  );
}

/**
 * A gradient id of its own for each drawing: ids are document-wide, and with one fixed id every
 * instance would paint with the first instance's colour.
 */
export function useGradientId(base: string): string {
  return `${base}${useId().replace(/[^A-Za-z0-9_-]/g, '_')}`;
}

/** Fills its parent with `color` fading to transparent from left to right. */
export function HorizontalGradient({ color }: { color: string }) {
  const id = useGradientId('horizontal_fradient_svg__a');
  return (
    <Svg width="100%" height="100%" viewBox="0 0 100 100" preserveAspectRatio="none">
      <Defs>
        <LinearGradient id={id} x1="0%" y1="50%" x2="100%" y2="50%" gradientUnits="userSpaceOnUse">
          <Stop offset={0} stopColor={color} stopOpacity={1} />
          <Stop offset={1} stopColor={color} stopOpacity={0} />
        </LinearGradient>
      </Defs>
      <Rect width="100" height="100" fill={`url(#${id})`} />
    </Svg>
  );
}

export function InfoTitle({ title, style }: { title: string; style?: StyleProp<TextStyle> }) {
  const colors = useThemeColors();
  return (
    <Text style={[textStyles['font13-medium'], { color: colors.text.secondary, lineHeight: 20, marginTop: 32, marginBottom: 8 }, style]}>
      {title}
    </Text>
  );
}
