// The kit's containers and pickers in Chromium: the wheel turns and reports the chosen option, with
// the page style sheet's look, and nothing the pieces load leaves the page's origin.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { containersHarness } from './fixtures/containers-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';

const harness = harnessPageForTests(containersHarness, 'containers');
let page: Page;
beforeEach(() => {
  page = harness.page;
});

const reported = <K extends keyof Window['containers']>(key: K) => page.evaluate((key) => window.containers[key], key);

describe('wheel picker', () => {
  it('takes its look from the page style sheet', async () => {
    const look = await page.evaluate(() => {
      const style = (selector: string) => getComputedStyle(document.querySelector(selector)!);
      const wheel = style('[data-rwp]');
      const option = style('[data-rwp-option]');
      const band = style('[data-rwp-highlight-wrapper]');
      return {
        fade: wheel.maskImage || wheel.webkitMaskImage,
        option: [option.color, option.fontSize, option.fontWeight, option.left],
        band: [band.backgroundColor, band.color, band.borderRadius, band.fontWeight, band.height],
      };
    });
    expect(look.fade).toContain('linear-gradient');
    expect(look.option).toEqual(['rgb(193, 195, 207)', '16px', '700', '-20px']);
    expect(look.band).toEqual(['rgb(245, 246, 250)', 'rgb(38, 39, 60)', '10px', '700', '48px']);
  });

  it('turned by the mouse wheel and dragged, reports the first index of the chosen text', async () => {
    const wheel = page.locator('[data-rwp]');
    const box = (await wheel.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    // One notch a step: the wheel ignores notches closer than 100 ms together.
    for (let notch = 0; notch < 2; notch += 1) {
      await page.mouse.wheel(0, 100);
      await page.waitForTimeout(700);
    }
    await expect.poll(() => reported('wheelIndexes')).toEqual([1, 2]);
    await expect.poll(() => page.locator('[data-rwp-highlight-list]').evaluate((list) => getComputedStyle(list).transform)).toBe('matrix(1, 0, 0, 1, 0, -96)');

    // Dragged up by one row: the option "浅色" again, whose first index is 0.
    const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(middle.x, middle.y);
    await page.mouse.down();
    for (let step = 1; step <= 8; step += 1) {
      await page.mouse.move(middle.x, middle.y - 6 * step);
      await page.waitForTimeout(40);
    }
    await page.waitForTimeout(300); // let the drag lose its speed so it settles one row on
    await page.mouse.up();
    await expect.poll(() => reported('wheelIndexes')).toEqual([1, 2, 0]);
  });
});
