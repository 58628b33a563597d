// Types for the part of `react-native` (built as react-native-web, see vite.config.ts) that the page uses.
// react-native-web ships no types, and the `react-native` package is not installed. Grow this file as
// code needs more; if a later dependency brings the real `react-native` package (and its types), delete
// this file and use those instead.
declare module 'react-native' {
  import type { ComponentType, ReactNode } from 'react';

  type DimensionValue = number | `${number}%` | 'auto';
  type ColorValue = string;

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

  export interface ViewProps {
    children?: ReactNode;
    style?: StyleProp<ViewStyle>;
    /** Rendered as `data-testid` on the web. */
    testID?: string;
    nativeID?: string;
    id?: string;
    dataSet?: Record<string, string>;
  }
  export interface TextProps {
    children?: ReactNode;
    style?: StyleProp<TextStyle>;
    testID?: string;
    id?: string;
    numberOfLines?: number;
    selectable?: boolean;
    dataSet?: Record<string, string>;
  }

  export const View: ComponentType<ViewProps>;
  export const Text: ComponentType<TextProps>;

  export namespace StyleSheet {
    type NamedStyles<T> = { [P in keyof T]: ViewStyle | TextStyle };
    function create<T extends NamedStyles<T>>(styles: T & NamedStyles<any>): T;
    const absoluteFill: ViewStyle;
    const hairlineWidth: number;
  }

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
