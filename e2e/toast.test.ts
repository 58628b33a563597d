// The toast layer in Chromium with the slides the app shows: a toast asked for while another one
// slides in or out, or while one waits for that, still tells its caller, once, that it was shown
// and that it has left. Callers wait on `onShown` to start work that ends their lasting toast.
import type { Page } from 'playwright-core';
import { beforeAll, beforeEach, expect, it } from 'vitest';
import { toastHarness } from './fixtures/toast-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { onStoppedClock, patience } from './support/waits.ts';

// Built as the app is built: under the test runner react-native-web would swap its animations for a
// stand-in that jumps to the end at once, and there would be no slide to race with.
process.env.NODE_ENV = 'production';
const harness = harnessPageForTests(toastHarness, 'toasts');
let page: Page;
// The page's clock is one the test can stop: a slide then moves only frame by frame, as the test says.
beforeAll(() => harness.page.clock.install());
beforeEach(() => {
  page = harness.page;
});

/** A slide of the library, and the frames within it at which the test asks for the next toasts. */
const SLIDE_MS = 300;
const FRAME_MS = 16;
const slideFrames = [0, 1, 4, 9, 14, 18];

const expired = '登录已失效，请重新登录！';
const recovering = '数据找回中，请等待...';
const saved = '已保存！';

const calls = () => page.evaluate(() => window.toasts.calls);
const ask = (type: 'warning' | 'info', title: string, duration: number) =>
  page.evaluate(([type, title, duration]) => window.toasts.ask(type, title, duration), [type, title, duration] as const);
const onScreen = () => page.getByTestId('toast').textContent();

it.each(
  ['in', 'out'].flatMap((slide) =>
    slideFrames.flatMap((frame) => [
      [slide, frame, [recovering]],
      [slide, frame, [recovering, saved]],
    ]),
  ) as ['in' | 'out', number, string[]][],
)('a toast slides %s; at its frame %i come %j: each reports shown and hidden once', async (slide, frame, later) => {
  await onStoppedClock(page, async () => {
    await ask('warning', expired, 3000);
    if (slide === 'out') {
      // The slide's last frame falls due a frame after its length.
      await page.clock.runFor(SLIDE_MS + FRAME_MS);
      expect(await calls()).toEqual([`${expired} shown`]);
      await page.evaluate(() => window.toasts.dismiss());
    }
    await page.clock.runFor(frame * FRAME_MS);
    // Still within the first toast's slide.
    expect(await calls()).toEqual(slide === 'in' ? [] : [`${expired} shown`]);
    // Lasting toasts, asked for while the clock stands: the last replaces the others while they wait.
    for (const title of later) await ask(later.at(-1) === title ? 'info' : 'warning', title, 0);
  });
  const last = later.at(-1)!;
  await expect.poll(calls, patience).toContain(`${last} shown`);
  expect(await onScreen()).toBe(last);
  await page.evaluate(() => window.toasts.dismiss());
  await expect.poll(calls, patience).toContain(`${last} hidden`);
  const reported = await calls();
  for (const title of [expired, ...later]) {
    expect(reported.filter((call) => call.startsWith(`${title} `)), title).toEqual([`${title} shown`, `${title} hidden`]);
  }
});
