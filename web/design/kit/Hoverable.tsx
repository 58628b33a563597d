// Tracks whether the pointer is over the child.
import { useState, type ReactNode } from 'react';
import { View, type StyleProp, type ViewStyle } from 'react-native';

export interface HoverableProps {
  children: ReactNode | ((state: { hovered: boolean }) => ReactNode);
  style?: StyleProp<ViewStyle>;
}

export function Hoverable({ children, style }: HoverableProps) {
  const [hovered, setHovered] = useState(false);
  return (
    <View
      style={style}
      onMouseEnter={() => setHovered(true)}
      onMouseMove={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
    >
      {typeof children === 'function' ? children({ hovered }) : children}
    </View>
  );
}
