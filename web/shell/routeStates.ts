// Which tab, which side-bar route and which settings page are focused; written by the stacks' state listeners.
import { Utils } from './utils';

// The routes the tab and side-bar stacks open on. The focused routes start as these, so the
// listeners' first report, made just after the first render, changes nothing and renders no one again.
export const firstTabRoute = 'BookShelf';
export const firstSideBarRoute = 'TabBar';

export const useCurrentTabRoute = Utils.createGlobalState<string>(firstTabRoute);
export const useCurrentSideBarRoute = Utils.createGlobalState<string>(firstSideBarRoute);
export const useCurrentSettingRoute = Utils.createGlobalState<string>();
