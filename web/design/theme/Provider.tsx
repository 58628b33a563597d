// The root provider of the design system: measures the page, follows the OS colour scheme, and hosts
// the app-wide overlays (toasts, the bottom sheet, the popup menu) and the on-screen keyboard's
// provider (inert on the desktop, where no on-screen keyboard opens).
import { useEffect, type ReactNode } from 'react';
import { useColorScheme, type LayoutChangeEvent } from 'react-native';
import { GestureHandlerRootView } from 'react-native-gesture-handler';
import { KeyboardProvider } from 'react-native-keyboard-controller';
import { MD3LightTheme, PaperProvider } from 'react-native-paper';
import { SafeAreaProvider, type Metrics } from 'react-native-safe-area-context';
import { MenuController, MenuHost } from '../overlays/MenuHost';
import { SheetController, SheetHost } from '../overlays/SheetHost';
import { ToastHost } from '../overlays/Toast';
import { container } from './constants';
import { useRootViewDimensions, useThemeColors } from './theme';
import { ThemeKeys, ThemeStore } from './themeStore';

const paperSettings = { rippleEffectEnabled: false };

/**
 * The safe area the provider starts from: the whole window, with no insets (a desktop window has
 * none). Without it the provider renders nothing until it has measured, and the app's whole first
 * render waits for an effect; its measurement still follows, and a different area renders again.
 */
function windowMetrics(): Metrics {
  return { insets: { top: 0, right: 0, bottom: 0, left: 0 }, frame: { x: 0, y: 0, width: window.innerWidth, height: window.innerHeight } };
}

export function Provider({ children }: { children: ReactNode }) {
  const colors = useThemeColors();
  const [, setDimensions] = useRootViewDimensions();
  const osScheme = useColorScheme();

  useEffect(() => {
    ThemeStore.set(ThemeKeys.systemColorScheme, osScheme === 'dark');
  }, [osScheme]);

  // The host's window buttons stand outside every component; the page style sheet draws their glyphs
  // in this colour, so that they stay as clear on a dark page as on a light one.
  useEffect(() => {
    document.documentElement.style.setProperty('--window-button-color', colors.text.primary);
  }, [colors.text.primary]);

  const onLayout = ({ nativeEvent: { layout } }: LayoutChangeEvent) => {
    const { x, y, width, height, left, top } = layout;
    setDimensions({ x, y, width, height, left, top });
  };

  return (
    <SafeAreaProvider initialMetrics={windowMetrics()}>
      <GestureHandlerRootView style={[container, { backgroundColor: colors.background.primary }]} onLayout={onLayout}>
        <PaperProvider
          theme={{ ...MD3LightTheme, colors: { ...MD3LightTheme.colors, background: colors.background.primary } }}
          settings={paperSettings}
        >
          <ToastHost>
            <KeyboardProvider>
              <SheetHost ref={SheetController.bottomSheetRef}>
                {children}
                <MenuHost ref={MenuController.menuRef} />
              </SheetHost>
            </KeyboardProvider>
          </ToastHost>
        </PaperProvider>
      </GestureHandlerRootView>
    </SafeAreaProvider>
  );
}
