// Short locks that keep a click from acting on a menu that has just opened or closed.
import { useEffect, useRef, useState } from 'react';

export const clickLockMs = 300;

/** A reference that is true from each change of `dependency` (and mount) until 300 ms later. */
export function useClickLock(dependency: unknown) {
  const locked = useRef(true);
  useEffect(() => {
    locked.current = true;
    const timer = setTimeout(() => (locked.current = false), clickLockMs);
    return () => clearTimeout(timer);
  }, [dependency]);
  return locked;
}

/** [locked, setState]: a state setter whose every change (and mount) raises `locked` for 300 ms. */
export function useAutoLocked(): [boolean, (value: unknown) => void] {
  const [state, setState] = useState<unknown>(undefined);
  const [locked, setLocked] = useState(true);
  useEffect(() => {
    setLocked(true);
    const timer = setTimeout(() => setLocked(false), clickLockMs);
    return () => clearTimeout(timer);
  }, [state]);
  return [locked, setState];
}
