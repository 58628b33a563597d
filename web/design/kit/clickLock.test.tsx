import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { act, renderHook } from '../../foundation/testing/render';
import { useAutoLocked, useClickLock } from './clickLock';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it('useClickLock is raised at mount and for 300 ms after each change of its dependency', () => {
  let open = false;
  const { result, rerender } = renderHook(() => useClickLock(open));
  expect(result.current.current).toBe(true);
  act(() => vi.advanceTimersByTime(299));
  expect(result.current.current).toBe(true);
  act(() => vi.advanceTimersByTime(1));
  expect(result.current.current).toBe(false);

  rerender();
  expect(result.current.current).toBe(false);

  open = true;
  rerender();
  expect(result.current.current).toBe(true);
  act(() => vi.advanceTimersByTime(150));
  open = false;
  rerender();
  act(() => vi.advanceTimersByTime(200));
  expect(result.current.current).toBe(true);
  act(() => vi.advanceTimersByTime(100));
  expect(result.current.current).toBe(false);
});

it('useAutoLocked raises its flag for 300 ms after mount and after each change, already in the render that shows it', () => {
  const seen: [boolean, unknown][] = [];
  let state: unknown;
  const { result } = renderHook(() => {
    const [locked, setState] = useAutoLocked();
    seen.push([locked, state]);
    return [locked, (value: unknown) => ((state = value), setState(value))] as const;
  });
  expect(result.current[0]).toBe(true);
  act(() => vi.advanceTimersByTime(300));
  expect(result.current[0]).toBe(false);

  seen.length = 0;
  act(() => result.current[1]('open'));
  expect(seen).toEqual([[true, 'open']]);
  act(() => vi.advanceTimersByTime(299));
  expect(result.current[0]).toBe(true);
  act(() => vi.advanceTimersByTime(1));
  expect(result.current[0]).toBe(false);

  // Setting the same state again is no change.
  seen.length = 0;
  act(() => result.current[1]('open'));
  expect(seen.every(([locked]) => !locked)).toBe(true);
});
