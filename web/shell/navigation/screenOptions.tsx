// Presentation presets of route groups, the layouts that wrap a group's screens, and header constants.
import type { ComponentType, ReactElement } from 'react';
import { HeaderStyleInterpolators } from '@react-navigation/stack';
import { Animated, StyleSheet, View } from 'react-native';
import { headerTitleTextStyle } from '../../design';
import { CardInterpolators, HeaderInterpolators } from './interpolators';

type Options = Record<string, any>;

const spring = (stiffness: number, damping: number) => ({
  animation: 'spring' as const,
  config: { stiffness, damping, mass: 3, overshootClamping: true, restDisplacementThreshold: 10, restSpeedThreshold: 10 },
});
export const standardSpring = spring(1000, 500);
export const softSpring = spring(500, 250);
const standardTransition = { open: standardSpring, close: standardSpring };

export const headerHeight = 56;
export const baseStatusBarHeight = 200;
export const baseHeaderStyle = { backgroundColor: 'transparent', elevation: 0, height: 200 };
export const headerTitleStyle = { ...headerTitleTextStyle };
export const DefaultHeaderButtonContainerStyle = { left: { paddingLeft: 12 }, right: { paddingRight: 12 } };
export const FullHeaderRightContainerStyle = {
  headerTitleContainerStyle: { display: 'none' },
  headerLeftContainerStyle: { paddingLeft: 12, flexBasis: 'auto', flexGrow: 0 },
  headerRightContainerStyle: { paddingRight: 12, flex: 1, paddingLeft: 16 },
};

const cardStyle = { flex: 1, overflow: 'hidden' };
const transparentCardStyle = { ...cardStyle, backgroundColor: 'transparent' };

/** The backdrop under a card: the palette's overlay colour, faded in by the card interpolators. */
function cardOverlay(overlay: string) {
  return ({ style }: { style: unknown }) => (
    <Animated.View style={[StyleSheet.absoluteFill, { backgroundColor: overlay }, style as never]} />
  );
}

const defaultButtonContainers = {
  headerLeftContainerStyle: DefaultHeaderButtonContainerStyle.left,
  headerRightContainerStyle: DefaultHeaderButtonContainerStyle.right,
};

function Card(overlay: string, options: Options = {}, more: Options = {}): Options {
  return {
    animation: 'slide_from_right',
    transitionSpec: standardTransition,
    cardStyleInterpolator: CardInterpolators.forHorizontalIOS,
    cardOverlayEnabled: true,
    cardOverlay: cardOverlay(overlay),
    cardStyle,
    headerBackButtonDisplayMode: 'minimal',
    headerStyleInterpolator: HeaderInterpolators.forSlideLeft,
    headerMode: 'screen',
    headerTitleAlign: 'center',
    headerShadowVisible: false,
    headerStatusBarHeight: baseStatusBarHeight,
    ...defaultButtonContainers,
    ...options,
    ...more,
    headerStyle: [baseHeaderStyle, options.headerStyle, more.headerStyle],
    headerTitleStyle: [headerTitleStyle, options.headerTitleStyle, more.headerTitleStyle],
  };
}

function FullModal(overlay: string, options: Options = {}, more: Options = {}): Options {
  return Card(
    overlay,
    {
      presentation: 'modal',
      animation: 'slide_from_bottom',
      cardStyleInterpolator: CardInterpolators.forVerticalIOS,
      headerShown: true,
      headerStyleInterpolator: HeaderStyleInterpolators.forNoAnimation,
      gestureEnabled: false,
      ...options,
      cardStyle: [cardStyle, options.cardStyle],
    },
    more,
  );
}

function Modal(overlay: string): Options {
  return FullModal(overlay, {
    headerShown: false,
    detachPreviousScreen: false,
    animation: 'slide_from_right',
    cardStyle: transparentCardStyle,
  });
}

function TransparentCard(overlay: string): Options {
  return Card(overlay, { detachPreviousScreen: false });
}

function None(options: Options = {}): Options {
  return {
    animation: 'none',
    cardStyle,
    headerShadowVisible: false,
    headerStatusBarHeight: baseStatusBarHeight,
    ...options,
    headerStyle: [baseHeaderStyle, options.headerStyle],
  };
}

function BottomSheet(overlay: string): Options {
  return {
    presentation: 'transparentModal',
    animation: 'slide_from_bottom',
    transitionSpec: { open: standardSpring, close: softSpring },
    cardStyleInterpolator: CardInterpolators.forVerticalIOS,
    cardOverlayEnabled: true,
    cardOverlay: cardOverlay(overlay),
    cardStyle,
  };
}

function Alert(overlay: string): Options {
  return {
    presentation: 'transparentModal',
    animation: 'fade',
    transitionSpec: standardTransition,
    cardStyleInterpolator: CardInterpolators.forFadeFromCenter,
    cardOverlayEnabled: true,
    cardOverlay: cardOverlay(overlay),
    cardStyle,
  };
}

function Fade(options: Options = {}, more: Options = {}): Options {
  return {
    animation: 'fade',
    transitionSpec: standardTransition,
    cardStyleInterpolator: CardInterpolators.forFadeFromCenter,
    cardOverlayEnabled: false,
    cardShadowEnabled: false,
    cardStyle,
    headerBackButtonDisplayMode: 'minimal',
    headerStyleInterpolator: HeaderInterpolators.forSlideLeft,
    headerMode: 'screen',
    headerTitleAlign: 'center',
    headerShadowVisible: false,
    headerStatusBarHeight: baseStatusBarHeight,
    gestureEnabled: false,
    ...defaultButtonContainers,
    ...options,
    ...more,
    headerStyle: [baseHeaderStyle, options.headerStyle, more.headerStyle],
    headerTitleStyle: [headerTitleStyle, options.headerTitleStyle, more.headerTitleStyle],
  };
}

function SideBar(overlay: string, more: Options = {}): Options {
  return Card(
    overlay,
    {
      headerShown: false,
      animation: 'slide_from_left',
      cardStyleInterpolator: CardInterpolators.forHorizontalIOSInverted,
      detachPreviousScreen: false,
      cardStyle: transparentCardStyle,
    },
    more,
  );
}

function BottomNavigation(options: Options = {}): Options {
  return {
    animation: 'fade_from_right',
    transitionSpec: standardTransition,
    cardShadowEnabled: false,
    cardOverlayEnabled: false,
    cardStyle,
    headerShadowVisible: false,
    headerStatusBarHeight: baseStatusBarHeight,
    ...options,
    headerStyle: [baseHeaderStyle, options.headerStyle],
    headerTitleStyle: [headerTitleStyle, options.headerTitleStyle],
  };
}

const HeaderHidden = { headerShown: false };
const ModalHeader = { headerStatusBarHeight: 0, headerStyle: { height: headerHeight } };

type LayoutProps = { children: ReactElement };

/** Desktop: the screen in a centred phone-size frame; compact: the screen at full size. */
function withModal(desktop: boolean) {
  return function ModalLayout({ children }: LayoutProps) {
    if (!desktop) return children;
    return (
      <View style={layoutStyles.centre}>
        <View style={layoutStyles.frame}>{children}</View>
      </View>
    );
  };
}

function withSideBar(SideBarComponent: ComponentType) {
  return function SideBarLayout({ children }: LayoutProps) {
    return (
      <View style={layoutStyles.row}>
        <SideBarComponent />
        <View style={layoutStyles.fill}>{children}</View>
      </View>
    );
  };
}

function withTabBar(TabBarComponent: ComponentType) {
  return function TabBarLayout({ children }: LayoutProps) {
    return (
      <View style={layoutStyles.fill}>
        {children}
        <TabBarComponent />
      </View>
    );
  };
}

const layoutStyles = StyleSheet.create({
  fill: { flex: 1 },
  row: { flex: 1, flexDirection: 'row' },
  centre: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  frame: { width: 390, height: '93.333%', maxHeight: 667, borderRadius: 20, overflow: 'hidden' },
});

export const ScreenOptions = {
  Card,
  FullModal,
  Modal,
  TransparentCard,
  None,
  BottomSheet,
  Alert,
  Fade,
  SideBar,
  BottomNavigation,
  HeaderHidden,
  ModalHeader,
  withModal,
  withSideBar,
  withTabBar,
  headerHeight,
  headerTitleStyle,
  DefaultHeaderButtonContainerStyle,
  FullHeaderRightContainerStyle,
};
