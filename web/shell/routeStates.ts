// Which tab and which side-bar route are focused; written by the stacks' state listeners.
import { Utils } from './utils';

export const useCurrentTabRoute = Utils.createGlobalState<string>();
export const useCurrentSideBarRoute = Utils.createGlobalState<string>();
