// The overlay scroll container that wraps the page's scroll views: shown tracks are visible only
// while the container carries "ms-container-scrolling", i.e. within 500 ms of the last scroll.
import { useEffect, useRef, type ReactNode, type UIEvent } from 'react';
import { OverlayScrollbar, type OverlayScrollbarProps } from './OverlayScrollbar';

const scrollingMs = 500;

export interface ScrollContainerProps extends OverlayScrollbarProps {
  /** The wrapped scroll view's id; the container gets "ms-" + id. */
  scrollViewId?: string;
  children?: ReactNode;
}

export function ScrollContainer({ scrollViewId, onScroll, children, ...props }: ScrollContainerProps) {
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const markScrolling = (event: UIEvent<HTMLElement>) => {
    const element = event.currentTarget;
    element.classList.add('ms-container-scrolling');
    clearTimeout(timer.current);
    timer.current = setTimeout(() => element.classList.remove('ms-container-scrolling'), scrollingMs);
    onScroll?.(event);
  };

  return (
    <OverlayScrollbar {...props} id={scrollViewId === undefined ? undefined : `ms-${scrollViewId}`} onScroll={markScrolling}>
      <div style={{ minHeight: '100%', display: 'flex', flexDirection: 'column' }}>{children}</div>
    </OverlayScrollbar>
  );
}
