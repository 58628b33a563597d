// The theme's own key-value store: colour-scheme preference, the OS scheme as last seen, per-scheme
// palette and style-set choices, the root view's last layout and the side bars' open state.
import { createKeyValueStore } from '../../foundation/keyValueStore';

export const ThemeStore = createKeyValueStore('themes');

export type ThemeName = 'light' | 'dark';
export type AppColorScheme = ThemeName | 'auto';

export const ThemeKeys = {
  /** true when the OS colour scheme is dark; written by the provider. */
  systemColorScheme: 'system_color_scheme_key',
  /** "light" or "dark"; anything else means automatic. */
  preferredAppColorScheme: 'preferred_app_color_scheme_key',
  rootViewDimensions: 'root_view_dimensions_key',
  styleSetId: (scheme: ThemeName) => `preferred_${scheme}_theme_styles_id_key`,
  paletteId: (scheme: ThemeName) => `preferred_${scheme}_theme_colors_id_key`,
} as const;
