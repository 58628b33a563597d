// An anchored menu at a page point, shown while an anchor is set and not rendered otherwise.
import type { ReactNode } from 'react';
import type { StyleProp, ViewStyle } from 'react-native';
import { Menu as PaperMenu } from 'react-native-paper';

export interface MenuAnchor {
  x: number;
  y: number;
  width?: number;
  height?: number;
}

export interface MenuProps {
  anchor?: MenuAnchor;
  contentStyle?: StyleProp<ViewStyle>;
  /** Called on a press outside the menu. */
  onDismiss?: () => void;
  children?: ReactNode;
}

export function Menu({ anchor, contentStyle, onDismiss, children }: MenuProps) {
  if (!anchor) return null;
  return (
    <PaperMenu visible anchor={{ x: anchor.x, y: anchor.y }} onDismiss={onDismiss} elevation={0} contentStyle={contentStyle}>
      {children}
    </PaperMenu>
  );
}
