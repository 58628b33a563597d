// Waits of the browser tests. Each one waits for a condition and is bounded by a generous deadline,
// so a busy machine makes a test slower, never red.
import type { Page } from 'playwright-core';
import { vi } from 'vitest';

/** The deadline of one wait inside a test: far beyond what a loaded machine needs. */
export const patience = { timeout: 30_000 };

/**
 * Presses until `done` holds, for presses that a click lock may drop (menus and lists ignore presses
 * for 300 ms after they opened or closed, counted from when the page got round to it). It presses
 * only while `done` does not hold, so a press that has acted is not repeated.
 */
export async function pressUntil(press: () => Promise<unknown>, done: () => Promise<boolean>): Promise<void> {
  await vi.waitFor(
    async () => {
      if (!(await done())) await press();
      if (!(await done())) throw new Error('the press has not acted yet');
    },
    { ...patience, interval: 300 },
  );
}

/** Whether a copy of the item showing `name` is drawn outside the page's root, as a dragged item is. */
export const draggedCopyShown = (page: Page, name: string) =>
  page.evaluate((name) => Array.from(document.body.children).some((child) => child.id !== 'root' && child.textContent?.includes(name)), name);

/** Resolves once the page has drawn two more frames: it has handled and rendered the input sent before. */
export const framesDrawn = (page: Page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
