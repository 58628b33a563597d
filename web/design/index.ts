// The design system's public face.
export { UiKit } from './UiKit';
export { Toast, type ToastOptions, type ToastType } from './overlays/Toast';
export { MenuController, type MenuGroup, type MenuItem } from './overlays/MenuHost';
export { SheetController, type SheetState } from './overlays/SheetHost';
export { WebView } from './overlays/WebView';
export { OverlayScrollbar } from './scrollbar/OverlayScrollbar';
export { wrapScrollViews } from './scrollbar/wrapScrollViews';
export { dragRegion, noDragRegion } from './kit/appRegion';
export type { ThemePalette, ThemeStyleSet } from './theme/palettes';
export type { AppTheme } from './theme/theme';
export { LayoutBreakpoints, minimumSupportedWidth } from './theme/layout';
export { TextRoles, SystemFontWeights, BaseFontWeights, headerTitleTextStyle } from './textStyles';
