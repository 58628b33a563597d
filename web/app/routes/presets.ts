// The presentation of each route group, by layout class. The root stack, the main stack and the side
// bar's nested stacks take theirs from here; the stacks' headers are in their own modules.
import { ScreenOptions } from '../../shell/navigation';

type Options = Record<string, any>;

/** The root stack's groups; the book group's desktop header belongs to the editor. */
export function rootGroupPresets(desktop: boolean, overlay: string): Record<'main' | 'auth' | 'operate' | 'sheets' | 'dialogs', Options> {
  return {
    main: ScreenOptions.None(),
    auth: ScreenOptions.Modal(overlay),
    operate: desktop ? ScreenOptions.Modal(overlay) : ScreenOptions.TransparentCard(overlay),
    sheets: ScreenOptions.BottomSheet(overlay),
    dialogs: ScreenOptions.Alert(overlay),
  };
}

/** The main stack's one route, SideBar. */
export function mainStackPreset(desktop: boolean): Options {
  return desktop ? ScreenOptions.BottomNavigation(ScreenOptions.HeaderHidden) : ScreenOptions.None(ScreenOptions.HeaderHidden);
}

/** The side-bar stack's Setting and Calendar routes: beside the side menu on the desktop, a card above the tabs otherwise. */
export function sideBarNestedPreset(desktop: boolean, overlay: string): Options {
  return desktop ? ScreenOptions.BottomNavigation(ScreenOptions.HeaderHidden) : ScreenOptions.Card(overlay, ScreenOptions.HeaderHidden);
}
