// Screens other than the first one load on first use, so the page's start carries only the shelf.
import { lazy, Suspense, type ComponentType } from 'react';

/** A route component (a screen or a route's layout) that loads `load`'s component the first time the route shows. */
export function lazyScreen<Props extends object>(load: () => Promise<ComponentType<Props>>): ComponentType<Props> {
  const Screen = lazy(async () => ({ default: await load() }));
  return function LazyScreen(props: Props) {
    return (
      <Suspense fallback={null}>
        <Screen {...props} />
      </Suspense>
    );
  };
}
