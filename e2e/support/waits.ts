// Waits of the browser tests. Each one waits for a condition and is bounded by a generous deadline,
// so a busy machine makes a test slower, never red.
import type { Page } from 'playwright-core';
import { expect, vi } from 'vitest';

/** The deadline of one wait inside a test: far beyond what a loaded machine needs. */
export const patience = { timeout: 30_000 };

/**
 * Resolves once every page timer of at most `ms` that the page had set by its last drawn frame has
 * fired. Timers fire in the order they fall due, so a longer timer of the page's own, set two frames
 * on, fires after them on any machine, however busy.
 */
export const afterPageTimers = (page: Page, ms: number) =>
  page.evaluate((ms) => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, ms)))), ms);

/**
 * Resolves once the click locks raised by what the page has drawn so far are over: menus and dropdown
 * fields ignore presses for 300 ms after they opened or closed, timed from just after the change is drawn.
 */
export const pastClickLock = (page: Page) => afterPageTimers(page, 350);

/** Whether a copy of the item showing `name` is drawn outside the page's root, as a dragged item is. */
export const draggedCopyShown = (page: Page, name: string) =>
  page.evaluate((name) => Array.from(document.body.children).some((child) => child.id !== 'root' && child.textContent?.includes(name)), name);

/**
 * Waits until what `selector` finds lies wholly within the window and kept its place over two drawn
 * frames: a screen or sheet that slides in is at rest, and a press lands where it is aimed.
 */
export async function atRest(page: Page, selector: string): Promise<void> {
  const still = () =>
    page.evaluate(
      (selector) =>
        new Promise<boolean>((resolve) => {
          const look = () => document.querySelector(selector)?.getBoundingClientRect().toJSON() as DOMRect | undefined;
          const before = look();
          requestAnimationFrame(() =>
            requestAnimationFrame(() => {
              const inWindow = !!before && before.left >= -1 && before.right <= innerWidth + 1 && before.bottom <= innerHeight + 1;
              resolve(inWindow && JSON.stringify(before) === JSON.stringify(look()));
            }),
          );
        }),
      selector,
    );
  await expect.poll(still, patience).toBe(true);
}

/** Resolves once the page has drawn two more frames: it has handled and rendered the input sent before. */
export const framesDrawn = (page: Page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

/**
 * Makes a gesture with the page's clock stopped (the test has installed Playwright's clock in the
 * page), so that only the gesture's own `page.clock.runFor` moves it on: the page measures the
 * gesture's times exactly, however long the machine takes. The clock runs on afterwards.
 */
export async function onStoppedClock(page: Page, gesture: () => Promise<void>): Promise<void> {
  // Stopped a little ahead of the page's time now; a look that has fallen behind by then looks again.
  for (;;) {
    const now = await page.evaluate(() => Date.now());
    try {
      await page.clock.pauseAt(now + 100);
      break;
    } catch (error) {
      if (!String(error).includes('to the past')) throw error;
    }
  }
  try {
    await gesture();
  } finally {
    await page.clock.resume();
  }
}

/**
 * Presses at `at` and holds until `started` holds (a drag has begun after its hold delay). The pointer
 * stays within a pixel of `at`, well inside the drag's tolerance, and moves there now and then, since
 * a drag begins on the first move after the delay.
 */
export async function holdUntil(page: Page, at: [number, number], started: () => Promise<boolean>): Promise<void> {
  const [x, y] = at;
  await page.mouse.move(x, y);
  await page.mouse.down();
  let nudge = 0;
  await vi.waitFor(
    async () => {
      nudge = 1 - nudge;
      await page.mouse.move(x + nudge, y);
      if (!(await started())) throw new Error('the drag has not started yet');
    },
    { ...patience, interval: 100 },
  );
}
