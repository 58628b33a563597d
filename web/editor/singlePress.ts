// A double press on a button that saves, switches or pops must act once: the second press of the
// pair lands while the first one's effect is still on its way.
import { useCallback, useRef } from 'react';

const doublePressMs = 500;

/**
 * When the press happened: the event's own time where there is one. A busy page may handle the
 * second press of a double press long after the first, though the writer pressed twice at once.
 */
function pressedAt(event: unknown): number {
  const stamp = (event as { timeStamp?: unknown } | null | undefined)?.timeStamp;
  return typeof stamp === 'number' && stamp > 0 ? stamp : performance.now();
}

/** The action, ignoring presses that follow the last accepted one within half a second. */
export function useSinglePress<A extends unknown[]>(action: (...args: A) => void): (...args: A) => void {
  const latest = useRef(action);
  latest.current = action;
  const lastAccepted = useRef(-Infinity);
  return useCallback((...args: A) => {
    const at = pressedAt(args[0]);
    if (at - lastAccepted.current < doublePressMs) return;
    lastAccepted.current = at;
    latest.current(...args);
  }, []);
}
