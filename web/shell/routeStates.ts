// Which tab, which side-bar route and which settings page are focused; written by the stacks' state listeners.
import { Utils } from './utils';

export const useCurrentTabRoute = Utils.createGlobalState<string>();
export const useCurrentSideBarRoute = Utils.createGlobalState<string>();
export const useCurrentSettingRoute = Utils.createGlobalState<string>();
