import { afterEach, describe, expect, it, vi } from 'vitest';
import { pagedOffset, thumbGeometry, throttle, trackPlacements } from './geometry';

describe('thumbGeometry', () => {
  it.each([
    // scroll, client, gap, thumb length, ratio
    [1000, 500, 0, 250, 0.5],
    [1000, 500, 16, (484 / 1000) * 484, (484 - (484 / 1000) * 484) / 500],
    [100000, 500, 0, 20, 480 / 99500],
  ])('scroll %i in client %i with gap %i', (scroll, client, gap, thumb, ratio) => {
    const geometry = thumbGeometry(scroll, client, gap, 20);
    expect(geometry.thumbLength).toBeCloseTo(thumb);
    expect(geometry.ratio).toBeCloseTo(ratio);
  });

  it.each([
    [1000, 15, 0],
    [1000, 20, 0],
    [1000, 10, 16],
    [500, 500, 0],
  ])('keeps the ratio finite and not negative for scroll %i in client %i with gap %i', (scroll, client, gap) => {
    const geometry = thumbGeometry(scroll, client, gap, 20);
    expect(geometry.ratio).toBe(0);
    expect(geometry.thumbLength).toBeGreaterThanOrEqual(0);
    expect(geometry.thumbLength).toBeLessThanOrEqual(Math.max(0, client - gap));
  });
});

describe('trackPlacements', () => {
  it.each([
    [16, true, true, { start: 0, gap: 16 }, { start: 0, gap: 16 }],
    [16, false, true, { start: 0, gap: 0 }, { start: 0, gap: 0 }],
    [[1, 2, 3, 4], true, false, { start: 1, gap: 3 }, { start: 3, gap: 7 }],
  ] as const)('gap %j with tracks x=%j y=%j', (gap, x, y, expectedX, expectedY) => {
    expect(trackPlacements(gap as never, x, y)).toEqual({ x: expectedX, y: expectedY });
  });

  it('asks a gap function which tracks exist', () => {
    const gap = vi.fn(() => 8);
    expect(trackPlacements(gap, true, false).x).toEqual({ start: 0, gap: 0 });
    expect(gap).toHaveBeenCalledWith(true, false);
  });
});

it.each([
  [0, 0.9, 400],
  [800, 0.9, 1000],
  [400, 0.1, 0],
  [600, 0.5, 200],
])('paging from %i after a click at %f pages towards the click, clamped', (offset, fraction, next) => {
  expect(pagedOffset(offset, 400, 1000, fraction)).toBe(next);
});

describe('throttle', () => {
  afterEach(() => vi.useRealTimers());
  it('runs at once and merges later calls into one trailing run', () => {
    vi.useFakeTimers();
    const run = vi.fn();
    const call = throttle(run, 8);
    call();
    call();
    call();
    expect(run).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(8);
    expect(run).toHaveBeenCalledTimes(2);
    vi.advanceTimersByTime(8);
    expect(run).toHaveBeenCalledTimes(2);
  });
});
