// The headers around the editor: the desktop book modal's header and, in the compact layout, the
// Editor route's own. Both carry the editor toolbar, and both step back in focus mode: transparent,
// without the toolbar, the way out lifted by a shadow.
import { useLayoutEffect, type ComponentType } from 'react';
import { StyleSheet, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { BookService } from '../books/BookService';
import { UiKit } from '../design';
import { dragHeaderBackground, Navigation, ScreenOptions } from '../shell/navigation';
import { Router } from '../shell/router';
import { EditorSettings } from './editorSettings';
import { EditorHeaderRight } from './EditorToolbar';
import { keepFocus } from './keepFocus';
import { WindowButtons } from './WindowButtons';

/** The editor's header row, without the status bar above it. */
export const editorHeaderHeight = 56;

type Options = Record<string, any>;

/**
 * The header's way out of the editor, pressed without taking the keyboard from it: keys typed
 * just before the press still reach the chapter, which is saved with them as the editor leaves.
 */
function keepingFocus<P extends object>(Button: ComponentType<P>): ComponentType<P> {
  return function KeepingFocus(props: P) {
    return (
      <View onMouseDown={keepFocus}>
        <Button {...props} />
      </View>
    );
  };
}

const FocusModeHeaderRight = () => (
  <View style={styles.right}>
    <WindowButtons />
  </View>
);

const styles = StyleSheet.create({ right: { flex: 1, flexDirection: 'row', justifyContent: 'flex-end' } });

interface HeaderLook {
  focusMode: boolean;
  background: string;
  top: number;
  shadowColor: string;
}

/** The header options both headers share, and the style of their back or close button. */
function headerParts({ focusMode, background, top, shadowColor }: HeaderLook): [Options, Options | undefined] {
  const header = {
    ...ScreenOptions.FullHeaderRightContainerStyle,
    headerShown: true,
    headerStatusBarHeight: top,
    headerTransparent: focusMode,
    headerStyle: { height: editorHeaderHeight + top, backgroundColor: focusMode ? 'transparent' : background },
    headerBackground: dragHeaderBackground,
    // Focus mode takes the toolbar away, never the way to close the window.
    headerRight: focusMode ? FocusModeHeaderRight : EditorHeaderRight,
  };
  return [header, focusMode ? { boxShadow: shadowColor } : undefined];
}

function useHeaderLook(background: string): HeaderLook {
  return { focusMode: BookService.useEditorFocusMode(), background, top: useSafeAreaInsets().top, shadowColor: UiKit.useThemeColors().shadow.primary };
}

/** Options of the root Book route: on the desktop, the book header above the whole book stack. */
export function useBookRouteOptions(): Options {
  const desktop = UiKit.useDesktopStyle();
  const { overlayColor, colors } = UiKit.useTheme();
  const [header, shadow] = headerParts(useHeaderLook(colors.background.primary));
  if (!desktop) return ScreenOptions.Card(overlayColor, ScreenOptions.HeaderHidden);
  return ScreenOptions.FullModal(overlayColor, {
    ...header,
    headerLeft: keepingFocus(UiKit.headerArrowDownButton({ goBack: Router.goBack, style: shadow as never, testID: 'book-close' })),
  });
}

/** In the compact layout the Editor route draws its own header with the toolbar. */
export function useEditorRouteHeader(): void {
  const navigation = Navigation.useNavigation();
  const desktop = UiKit.useDesktopStyle();
  const colors = UiKit.useThemeColors();
  const [backgroundColor] = EditorSettings.useBackgroundColor();
  const { focusMode, background, top, shadowColor } = useHeaderLook(backgroundColor ?? colors.background.primary);
  useLayoutEffect(() => {
    if (desktop) return;
    const [header, shadow] = headerParts({ focusMode, background, top, shadowColor });
    navigation.setOptions({ ...header, headerLeft: keepingFocus(UiKit.headerBackButton({ goBack: Router.goBack, style: shadow as never, testID: 'editor-back' })) });
  }, [navigation, desktop, focusMode, background, top, shadowColor]);
}
