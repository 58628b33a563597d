// Every scroll view of the page draws the overlay scrollbar instead of the hidden native one: the
// view library's scroll view renders its usual output inside an overlay container, which becomes
// the element that actually scrolls. Installed once, before anything renders.
import { ScrollView } from 'react-native';
import type { ReactNode, Ref } from 'react';
import { ScrollContainer } from './ScrollContainer';

type ScrollViewRender = ((props: { id?: string }, ref: Ref<unknown>) => ReactNode) & { wrapped?: true };

/** The scroll view is a forward-ref component; React reads its render function at each render. */
const scrollView = ScrollView as unknown as { render: ScrollViewRender };

export function wrapScrollViews(): void {
  const render = scrollView.render;
  if (render.wrapped) return;
  const wrapped: ScrollViewRender = (props, ref) => (
    <ScrollContainer scrollViewId={props.id}>{render(props, ref)}</ScrollContainer>
  );
  wrapped.wrapped = true;
  scrollView.render = wrapped;
}
