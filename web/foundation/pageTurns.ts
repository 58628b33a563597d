// Long work on the page's one thread in pieces, so that typing, scrolling and painting keep their
// turn: the work calls `pause()` between steps, and it gives way once the piece has run long enough.
import { nextTask } from './nextTask';

export type Pause = () => Promise<void>;

/** A `pause` that yields to the page once `budget` ms have passed since it last did. */
export function pageTurns(budget = 25): Pause {
  let pieceStarted = performance.now();
  return async () => {
    if (performance.now() - pieceStarted < budget) return;
    await nextTask();
    pieceStarted = performance.now();
  };
}
