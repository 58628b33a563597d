// Types for the part of `react-native` (built as react-native-web, see vite.config.ts) that the page uses.
// react-native-web ships no types, and the `react-native` package is not installed. Grow this file as
// code needs more; if a later dependency brings the real `react-native` package (and its types), delete
// this file and use those instead.
declare module 'react-native' {
  import type { ComponentType, ReactNode, Ref } from 'react';

  // Besides numbers and percentages the web accepts any CSS length, calc() included.
  export type DimensionValue = number | string;
  export type ColorValue = string;

  export interface ViewStyle {
    [key: string]: unknown;
    flex?: number;
    flexDirection?: 'row' | 'column' | 'row-reverse' | 'column-reverse';
    alignItems?: 'flex-start' | 'flex-end' | 'center' | 'stretch' | 'baseline';
    justifyContent?: 'flex-start' | 'flex-end' | 'center' | 'space-between' | 'space-around' | 'space-evenly';
    width?: DimensionValue;
    height?: DimensionValue;
    minHeight?: DimensionValue;
    margin?: DimensionValue;
    marginTop?: DimensionValue;
    padding?: DimensionValue;
    backgroundColor?: ColorValue;
  }
  export interface TextStyle extends ViewStyle {
    color?: ColorValue;
    fontSize?: number;
    fontWeight?: 'normal' | 'bold' | '100' | '200' | '300' | '400' | '500' | '600' | '700' | '800' | '900';
    lineHeight?: number;
    textAlign?: 'auto' | 'left' | 'right' | 'center' | 'justify';
  }
  type Falsy = false | null | undefined | 0 | '';
  export type StyleProp<T> = T | Falsy | ReadonlyArray<StyleProp<T>>;

  export interface LayoutRectangle {
    x: number;
    y: number;
    width: number;
    height: number;
  }
  export interface LayoutChangeEvent {
    nativeEvent: { layout: LayoutRectangle & { left?: number; top?: number } };
  }
  export interface GestureResponderEvent {
    nativeEvent: Record<string, unknown>;
    [key: string]: unknown;
  }

  export interface ViewProps {
    [key: string]: unknown;
    children?: ReactNode;
    style?: StyleProp<ViewStyle>;
    /** Rendered as `data-testid` on the web. */
    testID?: string;
    nativeID?: string;
    id?: string;
    dataSet?: Record<string, string>;
    onLayout?: (event: LayoutChangeEvent) => void;
    pointerEvents?: 'auto' | 'none' | 'box-none' | 'box-only';
    ref?: Ref<any>;
  }
  export interface TextProps {
    [key: string]: unknown;
    children?: ReactNode;
    style?: StyleProp<TextStyle>;
    testID?: string;
    id?: string;
    numberOfLines?: number;
    selectable?: boolean;
    dataSet?: Record<string, string>;
  }
  export interface PressableProps extends Omit<ViewProps, 'children' | 'style'> {
    children?: ReactNode | ((state: { pressed: boolean; hovered: boolean; focused: boolean }) => ReactNode);
    style?: StyleProp<ViewStyle> | ((state: { pressed: boolean; hovered: boolean; focused: boolean }) => StyleProp<ViewStyle>);
    onPress?: ((event: GestureResponderEvent) => void) | null;
    onHoverIn?: (event: unknown) => void;
    onHoverOut?: (event: unknown) => void;
    disabled?: boolean | null;
    hitSlop?: number;
  }
  export interface TextInputProps extends TextProps {
    value?: string;
    placeholder?: string;
    placeholderTextColor?: ColorValue;
    onChangeText?: (text: string) => void;
    editable?: boolean;
    maxLength?: number;
    multiline?: boolean;
    secureTextEntry?: boolean;
    keyboardType?: string;
    returnKeyType?: string;
    selectionColor?: ColorValue;
    cursorColor?: ColorValue;
    onContentSizeChange?: (event: unknown) => void;
    ref?: Ref<any>;
  }
  export interface ScrollViewProps extends ViewProps {
    contentContainerStyle?: StyleProp<ViewStyle>;
    horizontal?: boolean;
  }

  export interface ImageProps extends ViewProps {
    source?: { uri: string } | number;
    resizeMode?: 'cover' | 'contain' | 'stretch' | 'repeat' | 'center';
  }
  export const View: ComponentType<ViewProps>;
  export const Image: ComponentType<ImageProps>;
  export const Text: ComponentType<TextProps>;
  export const Pressable: ComponentType<PressableProps>;
  export const TextInput: ComponentType<TextInputProps>;
  export const ScrollView: ComponentType<ScrollViewProps>;
  export const ActivityIndicator: ComponentType<ViewProps & { size?: 'small' | 'large' | number; color?: ColorValue }>;

  export type ColorSchemeName = 'light' | 'dark' | null | undefined;
  export function useColorScheme(): ColorSchemeName;
  export const Appearance: {
    getColorScheme(): ColorSchemeName;
    addChangeListener(listener: (preferences: { colorScheme: ColorSchemeName }) => void): { remove(): void };
  };
  export interface ScaledSize {
    width: number;
    height: number;
    scale: number;
    fontScale: number;
  }
  export function useWindowDimensions(): ScaledSize;
  export const Dimensions: {
    get(dim: 'window' | 'screen'): ScaledSize;
    addEventListener(type: 'change', handler: (dims: { window: ScaledSize; screen: ScaledSize }) => void): {
      remove(): void;
    };
  };
  export const Keyboard: { dismiss(): void };
  export const Linking: { openURL(url: string): Promise<void> };
  export namespace Animated {
    const View: ComponentType<ViewProps>;
    class Value {
      constructor(value: number);
      interpolate(config: Record<string, unknown>): any;
      setValue(value: number): void;
    }
    function add(a: any, b: any): any;
    function multiply(a: any, b: any): any;
  }

  export namespace StyleSheet {
    type NamedStyles<T> = { [P in keyof T]: ViewStyle | TextStyle };
    function create<T extends NamedStyles<T>>(styles: T & NamedStyles<any>): T;
    const absoluteFill: ViewStyle;
    const hairlineWidth: number;
    function flatten<T>(style: StyleProp<T>): T;
    const absoluteFillObject: ViewStyle;
  }

  /** The log box does nothing on the web; the page points its `ignoreLogs` at its own console filter. */
  export const LogBox: { ignoreLogs(patterns: readonly (string | RegExp)[]): void };
  export const Platform: {
    OS: 'web' | 'ios' | 'android' | 'macos' | 'windows';
    select<T>(specifics: { web?: T; ios?: T; android?: T; native?: T; default?: T }): T | undefined;
  };

  export namespace AppRegistry {
    function registerComponent(appKey: string, getComponent: () => ComponentType<any>): string;
    function runApplication(
      appKey: string,
      appParameters: { rootTag: Element | null; initialProps?: Record<string, unknown>; hydrate?: boolean },
    ): { unmount(): void };
    function unmountApplicationComponentAtRootTag(rootTag: Element): void;
  }
}
