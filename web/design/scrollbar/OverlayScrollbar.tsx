// A scroll container that hides the native scrollbars and draws thin overlay tracks instead.
// Thumb positions are written straight to the thumb elements, so scrolling never re-renders the content.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type ElementType, type HTMLAttributes, type MouseEvent as ReactMouseEvent, type ReactNode, type Ref, type UIEvent } from 'react';
import { pagedOffset, thumbGeometry, throttle, trackPlacements, type ThumbGeometry, type TrackGap, type TrackPlacement } from './geometry';

export interface OverlayScrollbarProps extends Omit<HTMLAttributes<HTMLElement>, 'onScroll'> {
  skin?: 'light' | 'dark';
  trackGap?: TrackGap;
  minThumbSize?: number;
  trackStyle?: (horizontal: boolean) => CSSProperties;
  thumbStyle?: (horizontal: boolean) => CSSProperties;
  suppressAutoHide?: boolean;
  suppressScrollX?: boolean;
  suppressScrollY?: boolean;
  className?: string;
  onScroll?: (event: UIEvent<HTMLElement>) => void;
  style?: CSSProperties;
  children?: ReactNode;
  as?: ElementType;
  ref?: Ref<HTMLElement>;
}

interface Metrics {
  clientWidth: number;
  clientHeight: number;
  scrollWidth: number;
  scrollHeight: number;
  padding: { top: number; right: number; bottom: number; left: number };
}

type Axis = 'x' | 'y';

const autoHideMs = 1000;
const throttleMs = 8;

function measure(element: HTMLElement): Metrics {
  const computed = getComputedStyle(element);
  const px = (value: string) => parseInt(value, 10) || 0;
  return {
    clientWidth: element.clientWidth,
    clientHeight: element.clientHeight,
    scrollWidth: element.scrollWidth,
    scrollHeight: element.scrollHeight,
    padding: {
      top: px(computed.paddingTop),
      right: px(computed.paddingRight),
      bottom: px(computed.paddingBottom),
      left: px(computed.paddingLeft),
    },
  };
}

interface Layout {
  metrics: Metrics;
  x?: ThumbGeometry & TrackPlacement;
  y?: ThumbGeometry & TrackPlacement;
}

function layoutOf(metrics: Metrics, props: Pick<OverlayScrollbarProps, 'trackGap' | 'minThumbSize' | 'suppressScrollX' | 'suppressScrollY'>): Layout {
  const { trackGap = 16, minThumbSize = 20 } = props;
  const hasX = !props.suppressScrollX && metrics.scrollWidth > metrics.clientWidth;
  const hasY = !props.suppressScrollY && metrics.scrollHeight > metrics.clientHeight;
  const place = trackPlacements(trackGap, hasX, hasY);
  return {
    metrics,
    x: hasX ? { ...place.x, ...thumbGeometry(metrics.scrollWidth, metrics.clientWidth, place.x.gap, minThumbSize) } : undefined,
    y: hasY ? { ...place.y, ...thumbGeometry(metrics.scrollHeight, metrics.clientHeight, place.y.gap, minThumbSize) } : undefined,
  };
}

export function OverlayScrollbar(props: OverlayScrollbarProps) {
  const {
    skin = 'light',
    trackGap,
    minThumbSize,
    trackStyle,
    thumbStyle,
    suppressAutoHide = false,
    suppressScrollX = false,
    suppressScrollY = false,
    className,
    onScroll,
    style,
    children,
    as: Container = 'div',
    ref,
    ...attributes
  } = props;

  const container = useRef<HTMLElement | null>(null);
  const thumbs = { x: useRef<HTMLDivElement>(null), y: useRef<HTMLDivElement>(null) };
  const [layout, setLayout] = useState<Layout>();
  const layoutRef = useRef<Layout>(undefined);
  const [shown, setShown] = useState(false);
  const [held, setHeld] = useState<Axis>();
  const drag = useRef<{ axis: Axis; pointer: number; offset: number }>(undefined);
  const hideTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const options = useRef({ trackGap, minThumbSize, suppressScrollX, suppressScrollY, suppressAutoHide });
  options.current = { trackGap, minThumbSize, suppressScrollX, suppressScrollY, suppressAutoHide };

  const setContainer = useCallback(
    (element: HTMLElement | null) => {
      container.current = element;
      if (typeof ref === 'function') ref(element);
      else if (ref) (ref as { current: HTMLElement | null }).current = element;
    },
    [ref],
  );

  const scheduleHide = useCallback(() => {
    clearTimeout(hideTimer.current);
    if (options.current.suppressAutoHide) return;
    hideTimer.current = setTimeout(() => setShown(false), autoHideMs);
  }, []);

  const show = useCallback(() => {
    setShown(true);
    scheduleHide();
  }, [scheduleHide]);

  const placeThumbs = useCallback(() => {
    const element = container.current;
    const current = layoutRef.current;
    if (!element || !current) return;
    if (current.x && thumbs.x.current) thumbs.x.current.style.transform = `translateX(${element.scrollLeft * current.x.ratio}px)`;
    if (current.y && thumbs.y.current) thumbs.y.current.style.transform = `translateY(${element.scrollTop * current.y.ratio}px)`;
  }, [thumbs.x, thumbs.y]);

  const [remeasure] = useState(() =>
    throttle(() => {
      const element = container.current;
      if (!element) return;
      const next = layoutOf(measure(element), options.current);
      layoutRef.current = next;
      setLayout(next);
      show();
    }, throttleMs),
  );
  const [onScrolled] = useState(() =>
    throttle(() => {
      placeThumbs();
      show();
    }, throttleMs),
  );

  // Thumbs are placed after each layout change; their transform is not part of the render.
  useLayoutEffect(placeThumbs, [layout, placeThumbs]);

  // Measure on size changes of the container and of its direct children (renewed as they change).
  useEffect(() => {
    const element = container.current;
    if (!element) return;
    remeasure();
    if (typeof ResizeObserver === 'undefined') return;
    const resizes = new ResizeObserver(() => remeasure());
    const observeChildren = () => {
      resizes.disconnect();
      resizes.observe(element);
      for (const child of Array.from(element.children)) resizes.observe(child);
    };
    observeChildren();
    const mutations = new MutationObserver(observeChildren);
    mutations.observe(element, { childList: true });
    return () => {
      resizes.disconnect();
      mutations.disconnect();
      remeasure.cancel();
      onScrolled.cancel();
      clearTimeout(hideTimer.current);
    };
  }, [remeasure, onScrolled]);

  // While a thumb is held, pointer moves anywhere scroll the container; a release anywhere lets go.
  useEffect(() => {
    if (!held) return;
    const move = (event: MouseEvent) => {
      const element = container.current;
      const state = drag.current;
      const axisLayout = state && layoutRef.current?.[state.axis];
      if (!element || !state || !axisLayout || axisLayout.ratio <= 0) return;
      const pointer = state.axis === 'x' ? event.clientX : event.clientY;
      const offset = Math.floor((pointer - state.pointer) / axisLayout.ratio + state.offset);
      if (state.axis === 'x') element.scrollLeft = offset;
      else element.scrollTop = offset;
    };
    const release = () => {
      drag.current = undefined;
      setHeld(undefined);
    };
    window.addEventListener('mousemove', move, true);
    window.addEventListener('mouseup', release, true);
    return () => {
      window.removeEventListener('mousemove', move, true);
      window.removeEventListener('mouseup', release, true);
    };
  }, [held]);

  const grabThumb = (axis: Axis) => (event: ReactMouseEvent) => {
    const element = container.current;
    if (!element) return;
    event.preventDefault();
    event.stopPropagation();
    drag.current = {
      axis,
      pointer: axis === 'x' ? event.clientX : event.clientY,
      offset: axis === 'x' ? element.scrollLeft : element.scrollTop,
    };
    setHeld(axis);
  };

  const pageTrack = (axis: Axis) => (event: ReactMouseEvent<HTMLDivElement>) => {
    const element = container.current;
    if (!element || event.target !== event.currentTarget) return;
    const box = event.currentTarget.getBoundingClientRect();
    if (axis === 'x') {
      const fraction = box.width > 0 ? (event.clientX - box.left) / box.width : 0;
      element.scrollLeft = pagedOffset(element.scrollLeft, element.clientWidth, element.scrollWidth, fraction);
    } else {
      const fraction = box.height > 0 ? (event.clientY - box.top) / box.height : 0;
      element.scrollTop = pagedOffset(element.scrollTop, element.clientHeight, element.scrollHeight, fraction);
    }
  };

  const trackClass = (axis: Axis) => `ms-track ms-${axis}${held === axis ? ' ms-active' : shown ? ' ms-track-show' : ''}`;

  const renderTrack = (axis: Axis) => {
    const geometry = layout?.[axis];
    if (!layout || !geometry) return null;
    const { padding } = layout.metrics;
    const horizontal = axis === 'x';
    const placement: CSSProperties = horizontal
      ? { width: geometry.trackLength, bottom: -padding.bottom, left: -padding.left + geometry.start }
      : {
          height: geometry.trackLength,
          top: padding.top - geometry.gap + geometry.start,
          right: -padding.right,
          transform: 'translateY(-100%)',
        };
    return (
      <div className={trackClass(axis)} style={{ ...placement, ...trackStyle?.(horizontal) }} onMouseDown={pageTrack(axis)}>
        <div
          ref={thumbs[axis]}
          className="ms-thumb"
          draggable={false}
          onDragStart={(event) => event.preventDefault()}
          onMouseDown={grabThumb(axis)}
          style={{ ...(horizontal ? { width: geometry.thumbLength } : { height: geometry.thumbLength }), ...thumbStyle?.(horizontal) }}
        />
      </div>
    );
  };

  return (
    <Container
      {...attributes}
      ref={setContainer}
      className={`ms-container${className ? ` ${className}` : ''}`}
      style={{ overflowX: suppressScrollX ? 'hidden' : 'auto', overflowY: suppressScrollY ? 'hidden' : 'auto', ...style }}
      onScroll={(event: UIEvent<HTMLElement>) => {
        onScroll?.(event);
        onScrolled();
      }}
      onMouseEnter={() => remeasure()}
      onMouseLeave={scheduleHide}
    >
      <div className={`ms-track-box ms-theme-${skin}`}>
        {renderTrack('x')}
        {renderTrack('y')}
      </div>
      {children}
    </Container>
  );
}
