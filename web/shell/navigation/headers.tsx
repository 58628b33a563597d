// Navigation headers: the header element of stand-alone pages, page-title and settings header
// options, and the drag-area background that lets the header move the frameless window.
import { Header, type HeaderOptions } from '@react-navigation/elements';
import { Animated, StyleSheet, type StyleProp, type ViewStyle } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { dragRegion, UiKit } from '../../design';
import { baseHeaderStyle, baseStatusBarHeight, DefaultHeaderButtonContainerStyle, headerTitleStyle } from './screenOptions';
import { CardInterpolators, HeaderInterpolators } from './interpolators';

// Header options as the stack navigator reads them; styles are merged loosely on purpose.
type Options = Record<string, any>;

/** The header background: a window-drag area of the frameless window. */
export function DragHeader({ style }: { style?: StyleProp<ViewStyle> }) {
  return <Animated.View dataSet={dragRegion.dataSet} style={[styles.fill, dragRegion.style, style]} />;
}

/** The header hands its background the header style's colours; the drag area paints with them. */
export const dragHeaderBackground = ({ style }: { style?: StyleProp<ViewStyle> }) => <DragHeader style={style} />;

export function CustomHeader(options: Options) {
  return (
    <Header
      title={typeof options.headerTitle === 'string' ? options.headerTitle : ''}
      headerTitleAlign="center"
      headerShadowVisible={false}
      headerStatusBarHeight={baseStatusBarHeight}
      headerLeftContainerStyle={DefaultHeaderButtonContainerStyle.left}
      headerRightContainerStyle={DefaultHeaderButtonContainerStyle.right}
      {...(options as HeaderOptions)}
      headerStyle={[baseHeaderStyle, options.headerStyle]}
      headerTitleStyle={[headerTitleStyle, options.headerTitleStyle]}
    />
  );
}

export function createHeaderOptions(desktop: boolean, options: Options = {}): Options {
  const statusBarHeight = options.headerStatusBarHeight ?? 0;
  return {
    headerShadowVisible: false,
    headerTitleAlign: 'left',
    ...options,
    headerStyle: [{ backgroundColor: 'transparent', height: (desktop ? 90 : 56) + statusBarHeight }, options.headerStyle],
    headerTitleContainerStyle: [{ marginLeft: 0, marginRight: 0 }, options.headerTitleContainerStyle],
    headerTitleStyle: [UiKit.textStyles['font28-semibold'], options.headerTitleStyle],
    headerLeftContainerStyle: { paddingLeft: desktop ? 28 : 18 },
    headerRightContainerStyle: desktop ? { paddingRight: 22 } : DefaultHeaderButtonContainerStyle.right,
    headerBackground: dragHeaderBackground,
  };
}

export function createSettingHeaderOptions(options: Options = {}): Options {
  const statusBarHeight = options.headerStatusBarHeight ?? 0;
  return {
    headerShadowVisible: false,
    headerTitleAlign: 'left',
    headerTitleContainerStyle: { marginTop: 25 },
    headerLeft: () => null,
    cardStyle: { flex: 1, overflow: 'hidden' },
    cardStyleInterpolator: CardInterpolators.forHorizontalIOS,
    headerStyleInterpolator: HeaderInterpolators.forSlideLeft,
    ...options,
    headerStyle: [{ height: 56 + statusBarHeight, overflow: 'hidden' }, options.headerStyle],
    headerBackground: dragHeaderBackground,
  };
}

/** A stand-alone page-title header for screens outside a header-drawing stack. */
export function PageHeader({ title }: { title: string }) {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const insets = useSafeAreaInsets();
  return (
    <CustomHeader
      {...createHeaderOptions(desktop, {
        headerTitle: title,
        headerStatusBarHeight: insets.top,
        headerStyle: { backgroundColor: colors.background.primary },
        headerTitleStyle: { color: colors.text.primary },
      })}
    />
  );
}

const styles = StyleSheet.create({ fill: { flex: 1 } });
