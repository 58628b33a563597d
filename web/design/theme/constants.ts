// Style constants and the colour-scheme choices offered to the user.
import { StyleSheet } from 'react-native';

export const container = { flex: 1 } as const;
export const hairlineWidth = StyleSheet.hairlineWidth;

export const appColorSchemeLabels = { light: '浅色', dark: '深色', auto: '自动' } as const;
export const appColorSchemes = Object.keys(appColorSchemeLabels) as (keyof typeof appColorSchemeLabels)[];
export const appColorSchemeNames = Object.values(appColorSchemeLabels);
export const appColorSchemeOptions = appColorSchemes.map((value) => ({ label: appColorSchemeLabels[value], value }));
export const appThemeNames = ['light', 'dark'] as const;
export const appThemeNameOptions = appThemeNames.map((value) => ({ label: appColorSchemeLabels[value], value }));
