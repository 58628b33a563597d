// A pressable whose right-click reports the pointer's page coordinates.
import type { MouseEvent } from 'react';
import { Pressable, View, type GestureResponderEvent, type ViewProps } from 'react-native';

export interface ContextMenuPressableProps extends ViewProps {
  onPress?: (event: GestureResponderEvent) => void;
  onContextMenu?: (x: number, y: number) => void;
}

/** A handler for the page's context-menu event that keeps the browser's own menu away. */
export function contextMenuHandler(onContextMenu: ((x: number, y: number) => void) | undefined) {
  return (event: MouseEvent) => {
    event.preventDefault();
    onContextMenu?.(event.pageX, event.pageY);
  };
}

export function ContextMenuPressable({ onPress, onContextMenu, children, ...viewProps }: ContextMenuPressableProps) {
  return (
    <Pressable onPress={onPress}>
      <View {...viewProps} onContextMenu={contextMenuHandler(onContextMenu)}>
        {children}
      </View>
    </Pressable>
  );
}
