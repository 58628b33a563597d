// The one app-wide bottom sheet, opened from anywhere through `SheetController`.
import { BottomSheetBackdrop, BottomSheetModal, BottomSheetModalProvider, BottomSheetView, type BottomSheetBackdropProps } from '@gorhom/bottom-sheet';
import { createRef, useImperativeHandle, useRef, useState, type ReactNode, type Ref } from 'react';
import { StyleSheet, useWindowDimensions } from 'react-native';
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

function Backdrop(props: BottomSheetBackdropProps) {
  const colors = useThemeColors();
  return (
    <BottomSheetBackdrop
      {...props}
      appearsOnIndex={0}
      disappearsOnIndex={-1}
      pressBehavior="close"
      opacity={1}
      style={[props.style, { backgroundColor: colors.overlay.primary }]}
    />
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
