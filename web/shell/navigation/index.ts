export { Navigation, goBackSafelyTiming } from './navigation';
export { ScreenOptions, standardSpring, softSpring } from './screenOptions';
export { CardInterpolators, HeaderInterpolators } from './interpolators';
export { ScreenLayouts } from './CanGoBack';
export { CustomHeader, DragHeader, PageHeader, createHeaderOptions, createSettingHeaderOptions, dragHeaderBackground } from './headers';
