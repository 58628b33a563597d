// The one app-wide bottom sheet, opened from anywhere through `SheetController`.
import { BottomSheetModal, BottomSheetModalProvider, BottomSheetView, useBottomSheet, type BottomSheetBackdropProps } from '@gorhom/bottom-sheet';
import { createRef, useImperativeHandle, useRef, useState, type ReactNode, type Ref } from 'react';
import { Pressable, StyleSheet, useWindowDimensions } from 'react-native';
import Animated, { Extrapolation, interpolate, useAnimatedStyle } from 'react-native-reanimated';
import { toAppColorScheme } from '../theme/colorScheme';
import { useThemeColors } from '../theme/theme';
import { ThemeKeys, ThemeStore } from '../theme/themeStore';
import { WebView } from './WebView';

export interface SheetState {
  content: ReactNode;
}

export interface SheetHostHandle {
  present(state: SheetState): void;
  dismiss(): void;
}

/** The url with "mode=light|dark" appended unless the colour-scheme preference is automatic. */
export function webViewUrl(url: string): string {
  const scheme = toAppColorScheme(ThemeStore.getString(ThemeKeys.preferredAppColorScheme));
  if (scheme === 'auto') return url;
  return `${url}${url.includes('?') ? '&' : '?'}mode=${scheme}`;
}

export class SheetController {
  static bottomSheetRef = createRef<SheetHostHandle>();

  static present(state: SheetState): void {
    SheetController.bottomSheetRef.current?.present(state);
  }

  static dismiss(): void {
    SheetController.bottomSheetRef.current?.dismiss();
  }

  static showWebView(url: string): void {
    SheetController.present({ content: <WebView source={{ uri: webViewUrl(url) }} /> });
  }
}

const snapPoints = ['88%'];

/**
 * The dimmed page behind the sheet, fading in as the sheet rises; a press on it closes the sheet.
 * Our own: the library's backdrop turns its presses on from an animated reaction that, without the
 * worklets compiler pass, runs only at mount, so on the page it never heard a press.
 */
function Backdrop({ animatedIndex, style }: BottomSheetBackdropProps) {
  const colors = useThemeColors();
  const { close } = useBottomSheet();
  const fade = useAnimatedStyle(
    () => ({ opacity: interpolate(animatedIndex.value, [-1, 0], [0, 1], Extrapolation.CLAMP) }),
    [animatedIndex],
  );
  return (
    <Animated.View style={[style, StyleSheet.absoluteFill, { backgroundColor: colors.overlay.primary }, fade]}>
      <Pressable testID="web-sheet-backdrop" focusable={false} style={StyleSheet.absoluteFill} onPress={() => close()} />
    </Animated.View>
  );
}

export function SheetHost({ ref, children }: { ref: Ref<SheetHostHandle>; children: ReactNode }) {
  const colors = useThemeColors();
  const window = useWindowDimensions();
  const modal = useRef<BottomSheetModal>(null);
  const [content, setContent] = useState<ReactNode>(null);

  useImperativeHandle(ref, () => ({
    present(state) {
      setContent(state.content);
      modal.current?.present();
    },
    dismiss() {
      modal.current?.dismiss();
    },
  }));

  return (
    <BottomSheetModalProvider>
      {children}
      <BottomSheetModal
        ref={modal}
        snapPoints={snapPoints}
        enableDynamicSizing={false}
        enableContentPanningGesture={false}
        backdropComponent={Backdrop}
        style={[styles.sheet, { marginHorizontal: window.width < 500 ? 0 : '8%' }]}
        backgroundStyle={{ backgroundColor: colors.background.primary }}
        handleStyle={{ backgroundColor: colors.background.primary }}
        handleIndicatorStyle={{ backgroundColor: colors.text.primary, opacity: 0.75 }}
      >
        <BottomSheetView style={styles.content}>{content}</BottomSheetView>
      </BottomSheetModal>
    </BottomSheetModalProvider>
  );
}

const styles = StyleSheet.create({
  sheet: { borderTopLeftRadius: 20, borderTopRightRadius: 20, overflow: 'hidden' },
  content: { flex: 1, height: '100%' },
});
