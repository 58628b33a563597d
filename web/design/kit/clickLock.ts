// Short locks that keep a click from acting on a menu that has just opened or closed.
import { useCallback, useEffect, useRef, useState } from 'react';

export const clickLockMs = 300;

/**
 * A reference that is true from each change of `dependency` until 300 ms later, and from mount too
 * unless `atMount` is false (a field that is ready for its first press at once).
 */
export function useClickLock(dependency: unknown, { atMount = true } = {}) {
  const locked = useRef(atMount);
  const seen = useRef(dependency);
  useEffect(() => {
    const changed = !Object.is(seen.current, dependency);
    seen.current = dependency;
    if (!changed && !atMount) return;
    locked.current = true;
    const timer = setTimeout(() => (locked.current = false), clickLockMs);
    return () => clearTimeout(timer);
  }, [dependency, atMount]);
  return locked;
}

/**
 * [locked, setState]: a state setter whose every change (and mount) raises `locked` for 300 ms.
 * The flag is read at render time: the render that shows a new state already reads it raised.
 */
export function useAutoLocked(): [boolean, (value: unknown) => void] {
  // Each change is a new object; the lock is down once the timer of the latest change has run.
  const [change, setChange] = useState<{ value: unknown }>(() => ({ value: undefined }));
  const [expired, setExpired] = useState<{ value: unknown }>();
  const setState = useCallback(
    (value: unknown) => setChange((previous) => (Object.is(previous.value, value) ? previous : { value })),
    [],
  );
  useEffect(() => {
    const timer = setTimeout(() => setExpired(change), clickLockMs);
    return () => clearTimeout(timer);
  }, [change]);
  return [expired !== change, setState];
}
