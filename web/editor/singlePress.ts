// A double press on a button that saves, switches or pops must act once: the second press of the
// pair lands while the first one's effect is still on its way.
import { useCallback, useRef } from 'react';

const doublePressMs = 500;

/** The action, ignoring presses that follow the last accepted one within half a second. */
export function useSinglePress<A extends unknown[]>(action: (...args: A) => void): (...args: A) => void {
  const latest = useRef(action);
  latest.current = action;
  const lastAccepted = useRef(-Infinity);
  return useCallback((...args: A) => {
    const now = performance.now();
    if (now - lastAccepted.current < doublePressMs) return;
    lastAccepted.current = now;
    latest.current(...args);
  }, []);
}
