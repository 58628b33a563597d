// Whether each side bar is open, kept in the theme store under the side bar's own key (default
// open), so the panels come back as the writer left them.
import { ThemeStore } from '../theme/themeStore';

export function useSideBarVisible(key: string, defaultValue = true): boolean {
  return ThemeStore.useBooleanWithDefault(key, defaultValue)[0];
}

/** Stores the negation of the current flag, or of the default when nothing is stored. */
export function toggleSideBarVisible(key: string, defaultValue = true): void {
  ThemeStore.set(key, !ThemeStore.getBooleanWithDefault(key, defaultValue));
}
