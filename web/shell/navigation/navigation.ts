// The navigation service: the one container reference, through which everything outside a screen
// navigates, and helpers that search and rewrite the navigation state.
import {
  createNavigationContainerRef,
  NavigationContainer,
  StackActions,
  useIsFocused,
  useNavigation,
  usePreventRemove,
  useRoute,
  type NavigationState,
  type PartialState,
} from '@react-navigation/native';
import { createStackNavigator } from '@react-navigation/stack';
import { useSyncExternalStore } from 'react';

// Route params are whatever each screen reads; the tree is not typed route by route.
type Params = Record<string, unknown> | undefined;
type AnyState = NavigationState | PartialState<NavigationState>;
type AnyRoute = AnyState['routes'][number];

const ref = createNavigationContainerRef<Record<string, Params>>();

function rootState(): AnyState | undefined {
  return ref.isReady() ? ref.getRootState() : undefined;
}

/** Every route of the state, depth first, a route before its nested routes. */
function* walk(state: AnyState | undefined): Generator<AnyRoute> {
  for (const route of state?.routes ?? []) {
    yield route;
    yield* walk(route.state as AnyState | undefined);
  }
}

function hasRoute(name: string, state: AnyState | undefined = rootState()): boolean {
  for (const route of walk(state)) if (route.name === name) return true;
  return false;
}

/** The params of the first route of that name that has params. */
function findRouteParams(name: string, state: AnyState | undefined = rootState()): Params {
  for (const route of walk(state)) if (route.name === name && route.params) return route.params as Params;
  return undefined;
}

function mapRoutes(state: AnyState, mapStack: (state: AnyState) => AnyState): AnyState {
  const mapped = mapStack(state);
  return {
    ...mapped,
    routes: mapped.routes.map((route) =>
      route.state ? { ...route, state: mapRoutes(route.state as AnyState, mapStack) } : { ...route },
    ),
  } as AnyState;
}

/** A copy in which every named route that carries params has exactly these params. */
function resetRouteParams(names: string[], params: Params, state: AnyState | undefined = rootState()): AnyState | undefined {
  if (!state) return undefined;
  return mapRoutes(state, (stack) => ({
    ...stack,
    routes: stack.routes.map((route) => (names.includes(route.name) && 'params' in route ? { ...route, params } : route)),
  }) as AnyState);
}

/** A copy in which every stack drops its routes of that name, its focus limited to its new end. */
function removeRoute(name: string, state: AnyState | undefined = rootState()): AnyState | undefined {
  if (!state) return undefined;
  return mapRoutes(state, (stack) => {
    const routes = stack.routes.filter((route) => route.name !== name);
    if (routes.length === stack.routes.length) return stack;
    return { ...stack, routes, index: Math.max(0, Math.min(stack.index ?? 0, routes.length - 1)) } as AnyState;
  });
}

interface ResetRootStateOptions {
  removeRouteName?: string;
  resetRouteParam?: { routeNames: string[]; params: Params };
}

function resetRootState({ removeRouteName, resetRouteParam }: ResetRootStateOptions): void {
  let state = rootState();
  if (removeRouteName) state = removeRoute(removeRouteName, state);
  if (resetRouteParam) state = resetRouteParams(resetRouteParam.routeNames, resetRouteParam.params, state);
  if (state) ref.resetRoot(state);
}

/** Pops the root stack back to its second-to-last route, closing the top root-level route whole. */
function dismiss(): void {
  const state = rootState();
  if (!state || state.routes.length < 2) return;
  const target = state.routes[state.routes.length - 2];
  ref.dispatch({ ...StackActions.popTo(target.name, target.params as Params), target: state.key });
}

const subscribeToState = (onChange: () => void) => ref.addListener('state', onChange);
const currentRouteName = () => (ref.isReady() ? ref.getCurrentRoute()?.name : undefined);

/** The name of the route in front of all others (the innermost focused one), following every change. */
function useCurrentRouteName(): string | undefined {
  return useSyncExternalStore(subscribeToState, currentRouteName);
}

export const goBackSafelyTiming = { firstCheckMs: 300, recheckMs: 30, giveUpMs: 2000 };

/** Pops, then calls back once the current route has changed (or after 2 s at the latest). */
function goBackSafely(callback: () => void): void {
  if (!ref.isReady() || !ref.canGoBack()) return;
  const started = Date.now();
  const name = ref.getCurrentRoute()?.name;
  ref.goBack();
  const check = () => {
    if (ref.getCurrentRoute()?.name !== name || Date.now() - started >= goBackSafelyTiming.giveUpMs) callback();
    else setTimeout(check, goBackSafelyTiming.recheckMs);
  };
  setTimeout(check, goBackSafelyTiming.firstCheckMs);
}

export const Navigation = {
  ref,
  Container: NavigationContainer,
  StackActions,
  createWebStackNavigator: createStackNavigator,
  useNavigation,
  useRoute,
  useIsFocused,
  usePreventRemove,
  useCurrentRouteName,
  navigate: (name: string, params?: object) => (ref.navigate as (name: string, params?: object) => void)(name, params),
  goBack: () => ref.goBack(),
  canGoBack: () => ref.isReady() && ref.canGoBack(),
  dispatch: (action: Parameters<typeof ref.dispatch>[0]) => ref.dispatch(action),
  setParams: (params: Params) => ref.setParams(params as never),
  getCurrentRoute: () => ref.getCurrentRoute(),
  getState: () => ref.getState(),
  getRootState: () => ref.getRootState(),
  resetRoot: (state?: Parameters<typeof ref.resetRoot>[0]) => ref.resetRoot(state),
  hasRoute,
  findRouteParams,
  resetRouteParams,
  removeRoute,
  resetRootState,
  dismiss,
  goBackSafely,
};
