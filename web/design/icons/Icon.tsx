// Draws one icon of a set by name: a vector view that scales the icon's 1024-unit box.
import type { ColorValue, StyleProp, ViewStyle } from 'react-native';
import { StyleSheet, unstable_createElement } from 'react-native';
import IcoMoon from 'react-icomoon';
import { iconSet as defaultIconSet, type IconName } from './iconSet.generated';
import type { IconSet } from './types';

export interface IconProps {
  /** Passed on to the vector view. */
  [prop: string]: unknown;
  /** The icon's name; a name the set does not hold draws nothing. */
  icon: IconName | (string & {});
  /** Width and height in page pixels. */
  size?: number | string;
  /** The current colour, followed by every "currentColor" fill and stroke. */
  color?: ColorValue;
  /** Applies after the size. */
  style?: StyleProp<ViewStyle>;
  iconSet?: IconSet;
}

/** A real <svg> that reads React Native styles and props like the library's own views. */
function VectorView(props: Record<string, unknown>) {
  return unstable_createElement('svg', props);
}

export function Icon({ icon, size, color, style, iconSet = defaultIconSet, ...rest }: IconProps) {
  return (
    <IcoMoon
      {...rest}
      // The native flavour lays the view out as a wrapping flex row.
      native
      SvgComponent={VectorView}
      iconSet={iconSet}
      icon={icon}
      size={size}
      color={color}
      style={StyleSheet.flatten(style) ?? undefined}
    />
  );
}
