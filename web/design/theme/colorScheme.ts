// Resolving the colour-scheme preference and the palette and style set of a scheme.
import { Appearance } from 'react-native';
import { darkPalette, defaultStyleSet, normalPalette, palettes, styleSets, type ThemePalette, type ThemeStyleSet } from './palettes';
import type { AppColorScheme, ThemeName } from './themeStore';

/** The stored preference as one of the three schemes; anything unknown is automatic. */
export function toAppColorScheme(stored: string | undefined): AppColorScheme {
  return stored === 'light' || stored === 'dark' ? stored : 'auto';
}

/** Asks the OS now. */
export function osColorScheme(): ThemeName {
  return Appearance.getColorScheme() === 'dark' ? 'dark' : 'light';
}

/**
 * The scheme to draw: an explicit preference wins; automatic follows the OS scheme as last stored by
 * the provider, or the OS itself when nothing is stored yet.
 */
export function resolveColorScheme(preference: string | undefined, storedSystemDark: boolean | undefined): ThemeName {
  const scheme = toAppColorScheme(preference);
  if (scheme !== 'auto') return scheme;
  if (storedSystemDark !== undefined) return storedSystemDark ? 'dark' : 'light';
  return osColorScheme();
}

export function paletteFor(scheme: ThemeName, paletteId: string | undefined): ThemePalette {
  return palettes.find((palette) => palette.id === paletteId) ?? (scheme === 'dark' ? darkPalette : normalPalette);
}

export function styleSetFor(styleSetId: string | undefined): ThemeStyleSet {
  return styleSets.find((set) => set.id === styleSetId) ?? defaultStyleSet;
}
