// A screen layout that tells the header's left button whether its screen can go back: true exactly
// when the screen's route is not the first route of its own stack.
import { useLayoutEffect, type ReactElement } from 'react';

type HeaderLeft = (props: { canGoBack?: boolean }) => ReactElement | null;

interface LayoutArgs {
  children: ReactElement;
  route: { name: string };
  navigation: {
    getState(): { routes: { name: string }[] };
    setOptions(options: object): void;
  };
  options: { headerLeft?: HeaderLeft };
}

/** Renderers this layout made, so that it wraps each renderer a screen sets exactly once. */
const wrappers = new WeakSet<HeaderLeft>();

function CanGoBackScreen({ children, route, navigation, options }: LayoutArgs) {
  const canGoBack = navigation.getState().routes[0]?.name !== route.name;
  const headerLeft = options.headerLeft;
  // Runs before the header is painted, for the first renderer and for any set later through
  // `setOptions`.
  useLayoutEffect(() => {
    if (!headerLeft || wrappers.has(headerLeft)) return;
    const wrapped: HeaderLeft = (props) => headerLeft({ ...props, canGoBack });
    wrappers.add(wrapped);
    navigation.setOptions({ headerLeft: wrapped });
  }, [headerLeft, canGoBack, navigation]);
  return children;
}

/** The navigator calls layouts as plain functions, so the hooks live in a component of their own. */
export function CanGoBack(args: LayoutArgs) {
  return <CanGoBackScreen {...args} />;
}

export const ScreenLayouts = { CanGoBack };
