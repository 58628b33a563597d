// Screens other than the first one load on first use, so the page's start carries only the shelf.
import { lazy, Suspense, type ComponentType } from 'react';

/** A route component that loads `load`'s screen the first time the route shows. */
export function lazyScreen(load: () => Promise<ComponentType>): ComponentType {
  const Screen = lazy(async () => ({ default: await load() }));
  return function LazyScreen(props: object) {
    return (
      <Suspense fallback={null}>
        <Screen {...props} />
      </Suspense>
    );
  };
}
