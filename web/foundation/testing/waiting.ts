// Waiting in unit tests for the condition that a step needs, never for a fixed time. The page runs
// inside React's act() while a test waits, so that React renders what its timers and requests
// change; and a wait may take long: a machine busy with other builds makes a test slower, never red.
import { act } from 'react';
import { vi } from 'vitest';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

// The real clock, for tests that fake the page's.
const realSetTimeout = globalThis.setTimeout;
const realNow = Date.now;

/** How long a wait may last before it fails with the condition's last error. */
const deadlineMs = 60_000;
/** How long the page runs between two tries of a condition. */
const intervalMs = 20;

/** Lets timers and the updates they cause run for `ms`, inside act(). */
export function pause(ms: number): Promise<void> {
  return act(() => new Promise<void>((resolve) => setTimeout(resolve, ms)));
}

/**
 * Tries `condition` until it stops throwing (or its promise stops rejecting) and returns its value.
 * Between tries the page runs for a moment inside act(); when the test fakes timers, their clock
 * moves on by as much.
 */
export async function waitFor<T>(condition: () => T | Promise<T>): Promise<T> {
  const deadline = realNow() + deadlineMs;
  for (;;) {
    try {
      return await condition();
    } catch (error) {
      if (realNow() >= deadline) throw error;
    }
    await act(async () => {
      if (vi.isFakeTimers()) vi.advanceTimersByTime(intervalMs);
      await new Promise((resolve) => realSetTimeout(resolve, intervalMs));
    });
  }
}
