// The frame of every bottom-sheet route: the sheet's card at the bottom of the window, an optional
// preview above it, and a transparent layer behind them whose press closes the sheet.
import type { ReactNode } from 'react';
import { Pressable, StyleSheet, useWindowDimensions, View } from 'react-native';
import { useKeyboardState } from 'react-native-keyboard-controller';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../../design';
import { useDialogAction } from './dialogAction';

export interface BottomSheetFrameProps {
  children: ReactNode;
  /** The sheet area's height limit when there is no preview. */
  maxHeight?: number;
  /** The sheet area's height; 95% of the window's when absent. */
  height?: number;
  /** Drawn above the card, in the height the card leaves free. */
  preview?: () => ReactNode;
}

export const defaultSheetMaxHeight = 520;

export function BottomSheetFrame({ children, maxHeight = defaultSheetMaxHeight, height, preview }: BottomSheetFrameProps) {
  const window = useWindowDimensions();
  const desktop = UiKit.useDesktopStyle();
  const insets = useSafeAreaInsets();
  const keyboardHeight = useKeyboardState((state) => (state.isVisible ? state.height : 0));
  const { close } = useDialogAction();

  const areaHeight = height ?? window.height * 0.95;
  return (
    <View style={styles.layer}>
      <Pressable testID="sheet-backdrop" focusable={false} style={StyleSheet.absoluteFill} onPress={close} />
      <View
        pointerEvents="box-none"
        testID="sheet-area"
        style={[
          styles.area,
          { height: areaHeight, marginBottom: Math.max(0, keyboardHeight - insets.bottom) },
          !preview && { maxHeight },
        ]}
      >
        <View
          pointerEvents="box-none"
          style={[styles.column, desktop ? styles.desktopColumn : styles.compactColumn, { paddingBottom: insets.bottom + 16 }]}
        >
          {preview && <View style={styles.preview}>{preview()}</View>}
          {children}
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  layer: { flex: 1, justifyContent: 'flex-end' },
  area: { width: '100%', alignItems: 'center' },
  column: { flex: 1, justifyContent: 'flex-end' },
  compactColumn: { width: '91.5%', maxWidth: 325 },
  desktopColumn: { width: '37.5%', minWidth: 325, maxWidth: 335 },
  preview: { flex: 1, marginHorizontal: 12, marginBottom: -5, borderTopLeftRadius: 20, borderTopRightRadius: 20, overflow: 'hidden' },
});
