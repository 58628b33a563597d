// Track and thumb geometry of the overlay scrollbar.

/** A number, [start x, end x, start y, end y], or a function of which tracks exist giving either. */
export type TrackGap = number | [number, number, number, number] | ((horizontal: boolean, vertical: boolean) => number | [number, number, number, number]);

export interface TrackPlacement {
  /** Offset of the track from its axis's start. */
  start: number;
  /** Space kept free along the track: its length is the client size minus this. */
  gap: number;
}

export function trackPlacements(trackGap: TrackGap, horizontal: boolean, vertical: boolean): { x: TrackPlacement; y: TrackPlacement } {
  const gap = typeof trackGap === 'function' ? trackGap(horizontal, vertical) : trackGap;
  if (typeof gap === 'number') {
    const shared = horizontal && vertical ? gap : 0;
    return { x: { start: 0, gap: shared }, y: { start: 0, gap: shared } };
  }
  const [a, b, c, d] = gap;
  return { x: { start: a, gap: a + b }, y: { start: c, gap: c + d } };
}

export interface ThumbGeometry {
  trackLength: number;
  thumbLength: number;
  /** Thumb pixels per content pixel; 0 when the thumb cannot move. */
  ratio: number;
}

/**
 * For scroll size S, client size C and gap g: track L = C − g, thumb max(min, L/S·L), ratio
 * (L − thumb)/(S − C). A track shorter than the minimum thumb gets a thumb filling it and ratio 0,
 * so the ratio never turns negative or infinite on a tiny container.
 */
export function thumbGeometry(scrollSize: number, clientSize: number, gap: number, minThumbSize: number): ThumbGeometry {
  const trackLength = Math.max(0, clientSize - gap);
  if (scrollSize <= clientSize || trackLength === 0) return { trackLength, thumbLength: trackLength, ratio: 0 };
  const thumbLength = Math.min(trackLength, Math.max(minThumbSize, (trackLength / scrollSize) * trackLength));
  return { trackLength, thumbLength, ratio: (trackLength - thumbLength) / (scrollSize - clientSize) };
}

/** The offset after a click on a track outside its thumb: one client size towards the click. */
export function pagedOffset(offset: number, clientSize: number, scrollSize: number, clickFraction: number): number {
  const next = clickFraction > offset / scrollSize ? offset + clientSize : offset - clientSize;
  return Math.min(scrollSize, Math.max(0, next));
}

/** Runs at once, then merges the calls within `wait` ms into one trailing run. */
export function throttle(run: () => void, wait: number) {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let pending = false;
  const call = () => {
    if (timer !== undefined) {
      pending = true;
      return;
    }
    run();
    timer = setTimeout(() => {
      timer = undefined;
      if (pending) {
        pending = false;
        call();
      }
    }, wait);
  };
  call.cancel = () => {
    clearTimeout(timer);
    timer = undefined;
    pending = false;
  };
  return call;
}
