// The kit's containers and pickers in Chromium: the dropdown opens under its field and closes as a
// menu should, the side panel closes by its stored flag and its tab strip drives the scenes, the
// horizontal picker settles where it is pressed or dragged, the kit's carousel scrolls to an item
// and reports it, the wheel turns and reports the chosen option with the page style sheet's look,
// the empty state's animation, the shimmer and the welcome's mask paint, a pressed switch moves, and
// nothing the pieces load leaves the page's origin.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { pickerData } from './fixtures/containers-harness/pickerData.ts';
import { containersHarness } from './fixtures/containers-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { afterPageTimers, framesDrawn, pastClickLock, patience } from './support/waits.ts';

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
    for (let notch = 1; notch <= 2; notch += 1) {
      await page.mouse.wheel(0, 100);
      await expect.poll(() => reported('wheelIndexes'), patience).toHaveLength(notch);
    }
    await expect.poll(() => reported('wheelIndexes')).toEqual([1, 2]);
    await expect.poll(() => page.locator('[data-rwp-highlight-list]').evaluate((list) => getComputedStyle(list).transform)).toBe('matrix(1, 0, 0, 1, 0, -96)');

    // Dragged up by one row: the option "浅色" again, whose first index is 0. The wheel takes the
    // speed it turns on with from the last two moves: each comes at least 40 ms after the one
    // before on the page's clock, a drag slow enough to settle on the row it was let go at.
    const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(middle.x, middle.y);
    await page.mouse.down();
    for (let step = 1; step <= 8; step += 1) {
      await afterPageTimers(page, 40);
      await page.mouse.move(middle.x, middle.y - 6 * step);
    }
    await page.mouse.up();
    await expect.poll(() => reported('wheelIndexes')).toEqual([1, 2, 0]);
  });

  it('turned away by the keyboard and back reports the return to the starting option', async () => {
    await page.locator('[data-rwp]').focus();
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => reported('wheelIndexes')).toEqual([1]);
    // Turned one row on before it is turned back.
    await expect.poll(() => page.locator('[data-rwp-highlight-list]').evaluate((list) => getComputedStyle(list).transform), patience).toBe('matrix(1, 0, 0, 1, 0, -48)');
    await page.keyboard.press('ArrowUp');
    await expect.poll(() => reported('wheelIndexes')).toEqual([1, 0]);
  });
});

describe('dropdown', () => {
  const field = () => page.getByText('请选择主题模式');
  const option = (label: string) => page.locator('[role="button"]', { hasText: label });
  /** Presses the field, which ignores presses for 300 ms after its list opened or closed, and waits for the list. */
  async function openList() {
    await pastClickLock(page);
    await field().click();
    await option('自动').waitFor();
  }

  it('opens its list under the field, chooses, and closes', async () => {
    await openList();
    const fieldBox = (await page.getByTestId('dropdown').boundingBox())!;
    const listBox = (await option('浅色').locator('..').boundingBox())!;
    expect(listBox.y).toBeCloseTo(fieldBox.y + fieldBox.height + 5, 0);
    expect(listBox.width).toBeCloseTo(fieldBox.width, 0);
    expect(listBox.height).toBeCloseTo(3 * 52, 0);

    await option('深色').click();
    await expect.poll(() => reported('dropdownValues')).toEqual(['dark']);
    await expect.poll(() => option('自动').count()).toBe(0);
    await expect.poll(() => page.getByTestId('dropdown').textContent()).toBe('深色');
  });

  it('closes on a press outside, and a second click within 300 ms of closing does not reopen it', async () => {
    await openList();
    await page.mouse.click(1000, 700);
    await expect.poll(() => option('自动').count()).toBe(0);

    // The click that closes the list lands on the field; so does a second one right after it. The
    // close raises the lock before the page handles another click, and a lock timer set then cannot
    // fire before 300 ms have passed; so when the page handled the two clicks within 250 ms of each
    // other, the second met the lock. A machine too busy for that gets another pair.
    for (;;) {
      await openList();
      // Past the lock of the opening, so that only the closing can hold the second click back.
      await pastClickLock(page);
      await page.evaluate(() => {
        const handled: number[] = [];
        window.addEventListener('click', () => handled.push(performance.now()), { capture: true });
        Object.assign(window, { clicksHandled: handled });
      });
      await field().click({ force: true });
      await field().click({ force: true });
      // A press that opens the list draws it within two frames; and the opening below would close a
      // list that had come back, and never find it.
      await framesDrawn(page);
      const [first, second] = await page.evaluate(() => (window as unknown as { clicksHandled: number[] }).clicksHandled);
      if (second - first < 250) {
        expect(await option('自动').count()).toBe(0);
        break;
      }
      if (await option('自动').count()) {
        await page.mouse.click(1000, 700);
        await expect.poll(() => option('自动').count()).toBe(0);
      }
    }

    await openList();
    expect(await reported('dropdownValues')).toEqual([]);
  });

  it('closes when the window changes size', async () => {
    await openList();
    const { width, height } = page.viewportSize()!;
    await page.setViewportSize({ width: width - 100, height });
    await expect.poll(() => option('自动').count()).toBe(0);
  });
});

describe('side panel', () => {
  // The panel's flag persists in the page's storage from test to test; each starts with none.
  beforeEach(async () => {
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForFunction(() => 'containers' in window);
  });
  const panelWidth = async () => (await page.getByTestId('side-bar').locator('..').boundingBox())!.width;

  it('starts open, and its arrow closes it and stores the flag', async () => {
    expect(await panelWidth()).toBe(270);
    await page.getByTestId('side-bar').getByRole('button').click();
    await expect.poll(panelWidth).toBe(0);
    expect(await page.evaluate(() => localStorage.getItem('themes\\harness-side-bar'))).toBe('false');
  });

  it('the tab strip drives the scenes, each created on its first visit and kept', async () => {
    const title = (name: string) =>
      page.getByRole('tab', { name }).evaluate((tab) => {
        const style = getComputedStyle(tab.firstElementChild!);
        return [style.fontSize, style.fontWeight];
      });
    expect(await page.getByTestId('scene-outlines').count()).toBe(0);
    await page.getByRole('tab', { name: '大纲' }).click();
    await expect.poll(() => page.getByTestId('scene-outlines').isVisible()).toBe(true);
    await expect.poll(() => title('大纲')).toEqual(['17px', '700']);
    expect(await title('章节')).toEqual(['15px', '500']);

    await page.getByRole('tab', { name: '章节' }).click();
    await expect.poll(() => page.getByTestId('scene-chapters').isVisible()).toBe(true);
    expect(await page.getByTestId('scene-outlines').count()).toBe(1);
  });
});

describe('horizontal picker', () => {
  // The strip eases into place for most of a second before it counts as settled.
  const settled = { timeout: 30_000 };
  const slot = (text: string) => page.getByTestId('picker').getByText(text, { exact: true });
  /** Horizontal distance of an item's centre from the strip's centre. */
  async function offCentre(text: string) {
    const strip = (await page.getByTestId('picker').boundingBox())!;
    const item = (await slot(text).boundingBox())!;
    return Math.round(item.x + item.width / 2 - (strip.x + strip.width / 2));
  }
  async function drag(dx: number) {
    const strip = (await page.getByTestId('picker').boundingBox())!;
    const y = strip.y + strip.height / 2;
    const x = strip.x + strip.width / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let step = 1; step <= 10; step += 1) await page.mouse.move(x + (dx * step) / 10, y);
    // A release within 170 ms of the last move flicks the strip on; one later on the page's clock
    // leaves it where it was let go.
    await afterPageTimers(page, 200);
    await page.mouse.up();
  }

  it('starts at its default item, scrolls a pressed item to the middle and reports it', async () => {
    expect(await offCentre('16')).toBe(0);
    await slot('20').click();
    await expect.poll(() => reported('pickerIndexes'), settled).toEqual([4]);
    await expect.poll(() => offCentre('20'), settled).toBe(0);
    const middle = await slot('20').evaluate((text) => [getComputedStyle(text).color, getComputedStyle(text.parentElement!).backgroundColor]);
    expect(middle).toEqual(['rgb(255, 255, 255)', 'rgb(45, 104, 254)']);
  });

  it('settles on the next item when dragged by one, and dragged past the last item snaps back to the first', async () => {
    await drag(-60);
    await expect.poll(() => reported('pickerIndexes'), settled).toEqual([3]);
    await expect.poll(() => offCentre('18'), settled).toBe(0);

    await slot(pickerData.at(-1)!).click();
    await expect.poll(() => reported('pickerIndexes'), settled).toEqual([3, pickerData.length - 1]);
    await drag(-60);
    await expect.poll(() => reported('pickerIndexes'), settled).toContain(0);
    await expect.poll(() => offCentre(pickerData[0]), settled).toBe(0);
    expect((await reported('pickerIndexes')).slice(2).every((index) => index === 0)).toBe(true);
  });
});

it('the kit\'s carousel is a component: its items lie side by side, and asked to scroll it settles with the item at its start', async () => {
  const item = (text: string) => page.getByTestId('carousel').getByText(text, { exact: true });
  const left = async (text: string) => (await item(text).boundingBox())!.x;
  const start = (await page.getByTestId('carousel').boundingBox())!.x;
  expect(Math.round((await left('乙')) - (await left('甲')))).toBe(60);

  await page.evaluate(() => window.containers.carousel!.scrollTo(2));
  await expect.poll(() => reported('carouselIndexes'), { timeout: 30_000 }).toEqual([2]);
  expect(Math.round((await left('丙')) - start)).toBe(0);
});

describe('decoration', () => {
  it("the empty state's animation plays, and its button reports presses", async () => {
    const frame = () =>
      page.evaluate(() => {
        const canvas = document.querySelector<HTMLCanvasElement>('[data-testid="empty"] canvas');
        if (!canvas || canvas.width === 0) return { painted: 0, digest: 0 };
        const { data } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
        let painted = 0;
        let digest = 0;
        for (let at = 3; at < data.length; at += 4) {
          if (data[at] > 0) painted += 1;
          digest += data[at] * ((at >> 2) % 997);
        }
        return { painted, digest };
      });
    await expect.poll(async () => (await frame()).painted, { timeout: 30_000 }).toBeGreaterThan(0);
    const first = await frame();
    await expect.poll(async () => (await frame()).digest, patience).not.toBe(first.digest);

    await page.getByText('刷新页面').click();
    expect(await reported('emptyPresses')).toBe(1);
  });

  it('the shimmer band sweeps across its box, from a band width before it to as far past it', async () => {
    const bandLeft = () =>
      page.getByTestId('shimmer').evaluate((box) => new DOMMatrix(getComputedStyle(box.querySelector(':scope > div > div')!).transform).m41);
    const seen = new Set<number>();
    await expect.poll(async () => seen.add(Math.round(await bandLeft())).size, { ...patience, interval: 90 }).toBeGreaterThan(4);
    for (const left of seen) {
      expect(left).toBeGreaterThanOrEqual(-200);
      expect(left).toBeLessThanOrEqual(500);
    }
  });

  it('the welcome message is a gradient seen through the rendered text', async () => {
    const mask = () =>
      page.getByTestId('welcome').evaluate((welcome) => {
        const masked = [...welcome.querySelectorAll<HTMLElement>('*')].find((element) => getComputedStyle(element).maskImage.startsWith('url('));
        return masked ? getComputedStyle(masked).maskImage.slice(0, 30) : 'none';
      });
    await expect.poll(mask, { timeout: 30_000 }).toContain('data:image/png');
    const ids = await page.getByTestId('welcome').evaluate((welcome) => [...welcome.querySelectorAll('linearGradient')].map((gradient) => gradient.id));
    expect(ids).toHaveLength(1);
    expect(ids[0]).toMatch(/^grad./);
  });
});

it('a pressed switch slides its thumb and takes the brand colour', async () => {
  const look = () =>
    page.getByTestId('switch').evaluate((box) => {
      const track = box.querySelector<HTMLElement>('[role="switch"] > div')!;
      return [getComputedStyle(track).backgroundColor, getComputedStyle(track.firstElementChild!).transform];
    });
  expect(await look()).toEqual(['rgb(199, 199, 204)', 'matrix(1, 0, 0, 1, 2, 0)']);
  await page.getByRole('switch').click();
  await expect.poll(look).toEqual(['rgb(45, 104, 254)', 'matrix(1, 0, 0, 1, 22, 0)']);
});
