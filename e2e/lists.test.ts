// The cover grid and the sortable lists in Chromium: a press becomes a drag only after a 500 ms
// hold within 5 pixels, a drop over another item reorders and reports the move, a drop on itself
// reports nothing; a long list mounts only the rows near the visible area; lazy images wait until
// they come near it; a list row without an action ignores the pointer.
import type { Locator, Page } from 'playwright-core';
import { beforeAll, beforeEach, describe, expect, it, onTestFinished } from 'vitest';
import type { ListEvent, Scene } from './fixtures/lists-harness/harness.tsx';
import { listsHarness } from './fixtures/lists-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { afterPageTimers, draggedCopyShown, framesDrawn, holdUntil, onStoppedClock, patience } from './support/waits.ts';

const harness = harnessPageForTests(listsHarness, 'listsHarness');
let page: Page;
// The page's clock is one the test can stop; it runs as usual until a gesture stops it.
beforeAll(() => harness.page.clock.install());
beforeEach(() => {
  page = harness.page;
});

const show = (scene: Scene) => page.evaluate((scene) => window.listsHarness.show(scene), scene);
const events = () => page.evaluate(() => window.listsHarness.events);

async function centreOf(locator: Locator): Promise<[number, number]> {
  const box = (await locator.boundingBox())!;
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
}

/** Presses at `at` and holds still for `ms` of the stopped page clock: the length of the hold is the gesture under test. */
async function hold(at: [number, number], ms: number) {
  await page.mouse.move(...at);
  await page.mouse.down();
  await page.clock.runFor(ms);
}

/** Presses the item at `index` and holds it until its drag has started. */
const holdUntilDragging = (at: [number, number], index: number) =>
  holdUntil(page, at, async () => (await events()).some(([name, from]) => name === 'dragStarted' && from === index));

/** A sortable cover or row, by its name. */
const sortable = (name: string) => page.getByRole('button', { name, exact: true });
/** The names of the sortable covers or rows, in the page's order. */
const order = () => page.evaluate(() => Array.from(document.querySelectorAll('[aria-roledescription="sortable"]'), (item) => item.textContent!));

const engines: { name: string; scene: Scene; item: (index: number) => Locator; press: (index: number) => ListEvent[] }[] = [
  { name: 'cover grid', scene: 'grid', item: (index) => sortable(`书${index}`), press: (index) => [['press', index]] },
  // Sort rows have no press action.
  { name: 'sort list', scene: 'sort', item: (index) => sortable(`第${index}卷`), press: () => [] },
];

describe.each(engines)('dragging in the $name', ({ scene, item, press }) => {
  beforeEach(async () => {
    await show(scene);
    await item(0).waitFor();
  });

  it('a press held 400 ms and released is a press, never a drag', async () => {
    const at = await centreOf(item(1));
    await onStoppedClock(page, async () => {
      await hold(at, 400);
      // Once the release has been handled no drag can start any more, so only the press may follow.
      await page.mouse.up();
    });
    await expect.poll(events, patience).toEqual(press(1));
  });

  it('a press that moves 20 px within the first 500 ms never becomes a drag', async () => {
    const [x, y] = await centreOf(item(1));
    await onStoppedClock(page, async () => {
      await hold([x, y], 200);
      await page.mouse.move(x + 20, y, { steps: 4 });
      // Held on past the drag delay: a press that had not been cancelled by the move would drag now.
      await page.clock.runFor(500);
      await page.mouse.move(x + 120, y + 65, { steps: 10 });
      await page.mouse.up();
    });
    expect((await events()).filter(([name]) => name.startsWith('drag'))).toEqual([]);
    expect((await order()).slice(0, 3)).toEqual(scene === 'grid' ? ['书0', '书1', '书2'] : ['第0卷', '第1卷', '第2卷']);
  });

  it('a 600 ms hold then a move drags a copy at the top level of the page and reorders on the drop', async () => {
    const before = await order();
    await holdUntilDragging(await centreOf(item(0)), 0);
    await page.mouse.move(...(await centreOf(item(2))), { steps: 15 });
    await expect.poll(() => draggedCopyShown(page, scene === 'grid' ? '书0' : '第0卷'), patience).toBe(true);
    await framesDrawn(page);
    await page.mouse.up();
    await expect.poll(events, patience).toEqual([
      ['dragStarted', 0],
      ['dragCompleted', 0, 2],
    ]);
    expect((await order()).slice(0, 3)).toEqual([before[1], before[2], before[0]]);
  });

  it('a drop on itself calls nothing after the start, not even a press', async () => {
    const [x, y] = await centreOf(item(1));
    await holdUntilDragging([x, y], 1);
    await page.mouse.move(x + 3, y + 2, { steps: 3 });
    await page.mouse.up();
    // The drop has been handled once the dragged copy has left the page's top level.
    await expect.poll(() => draggedCopyShown(page, scene === 'grid' ? '书1' : '第1卷'), patience).toBe(false);
    expect(await events()).toEqual([['dragStarted', 1]]);
  });
});

describe('cover grid', () => {
  it('a right-click on a cover reports its index, between covers −1, with the page coordinates', async () => {
    await show('grid');
    const [x, y] = await centreOf(sortable('书1'));
    await page.mouse.click(x, y, { button: 'right' });
    // Right of the last cover in the second row: the grid's empty space.
    const [lastX, lastY] = await centreOf(sortable('书6'));
    await page.mouse.click(lastX + 120, lastY, { button: 'right' });
    expect(await events()).toEqual([
      ['contextMenu', 1, x, y],
      ['contextMenu', -1, lastX + 120, lastY],
    ]);
  });

  it("of the header card only its button reports, through onHeaderPress with no arguments", async () => {
    await show('grid');
    await page.getByText('上次码字：第一章').click();
    await page.getByText('继续码字').click();
    expect(await events()).toEqual([['headerPress']]);
  });

  it('lays 7 covers in 4 columns with one hidden filler, the last row in column', async () => {
    await show('grid');
    await sortable('书0').waitFor();
    const { lefts, cells } = await page.evaluate(() => {
      const covers = Array.from(document.querySelectorAll('[aria-roledescription="sortable"]'));
      return { lefts: covers.map((cover) => Math.round(cover.getBoundingClientRect().left)), cells: covers[0].parentElement!.children.length };
    });
    expect(lefts.slice(4)).toEqual(lefts.slice(0, 3));
    // Seven covers and one hidden filler.
    expect(cells).toBe(8);
  });
});

it('a long shelf draws the rows that come into view when the window grows without a scroll', async () => {
  const size = page.viewportSize()!;
  onTestFinished(() => page.setViewportSize(size));
  await page.setViewportSize({ width: 1280, height: 300 });
  await show('shelf');
  const cover = (name: string) => page.getByText(name, { exact: true });
  await cover('册0').waitFor();
  // Ten columns of rows 146 high: row 8 lies beyond what a 300-high window needs drawn.
  expect(await cover('册80').count()).toBe(0);

  await page.setViewportSize({ width: 1280, height: 1400 });
  await cover('册80').waitFor();
  expect((await cover('册80').boundingBox())!.y).toBeLessThan(1400);
  expect(await page.evaluate(() => document.querySelector('.ms-container')!.scrollTop)).toBe(0);
});

describe('large list', () => {
  beforeEach(async () => {
    await show('large');
    await page.locator('[data-index="0"]').waitFor();
  });

  const scroller = () => page.locator('[data-index]').first().evaluate((row) => row.closest('.ms-container')!.getBoundingClientRect().toJSON() as DOMRect);
  const rowBox = (index: number) => page.locator(`[data-index="${index}"]`).boundingBox();

  it('of 5,000 rows mounts only those near the visible area; its reference scrolls a row to the top, the last row to the bottom, back to the top', async () => {
    const mounted = await page.locator('[data-index]').count();
    expect(mounted).toBeGreaterThan(5);
    expect(mounted).toBeLessThan(40);
    // The page's overlay container is what scrolls, so the list gets the overlay scrollbar.
    expect(await page.locator('[data-index="0"]').evaluate((row) => row.closest('.ms-container')!.querySelector('.ms-track.ms-y') !== null)).toBe(true);

    await page.evaluate(() => window.listsHarness.list!.scrollToIndex(2500));
    await page.locator('[data-index="2500"]').waitFor();
    await expect.poll(async () => Math.round((await rowBox(2500))!.y - (await scroller()).top), patience).toBe(0);
    expect(await page.locator('[data-index]').count()).toBeLessThan(40);

    await page.evaluate(() => window.listsHarness.list!.scrollToBottom());
    await page.locator('[data-index="4999"]').waitFor();
    await expect.poll(async () => {
      const last = (await rowBox(4999))!;
      return Math.round(last.y + last.height - (await scroller()).bottom);
    }, patience).toBe(0);

    await page.evaluate(() => window.listsHarness.list!.scrollToTop());
    await page.locator('[data-index="0"]').waitFor();
    await page.waitForFunction(() => document.querySelector('[data-index="0"]')!.closest('.ms-container')!.scrollTop === 0);
    expect((await rowBox(0))!.y).toBeCloseTo((await scroller()).top, 0);
  });

  it('draws the selected row in brand colours, its bottom line too, and the others in the palette', async () => {
    const look = (index: number) =>
      page.locator(`[data-index="${index}"] > div`).evaluate((row) => {
        const name = Array.from(row.querySelectorAll('div')).find((element) => element.textContent?.startsWith('第') && element.children.length === 0)!;
        const style = getComputedStyle(row);
        return { fill: style.backgroundColor, line: style.borderBottomColor, name: getComputedStyle(name).color };
      });
    expect(await look(2)).toEqual({ fill: 'rgb(239, 246, 255)', line: 'rgb(239, 246, 255)', name: 'rgb(45, 104, 254)' });
    expect(await look(3)).toEqual({ fill: 'rgb(255, 255, 255)', line: 'rgb(245, 245, 245)', name: 'rgb(26, 26, 26)' });
  });

  it('reports a press, the more button and a right-click with the row index', async () => {
    await page.locator('[data-index="3"]').getByText('第3章').click();
    await page.locator('[data-index="4"] [aria-label="more"]').click();
    const [x, y] = await centreOf(page.locator('[data-index="5"]'));
    await page.mouse.click(x, y, { button: 'right' });
    expect(await events()).toEqual([['press', 3], ['more', 4], ['contextMenu', 5, x, y]]);
  });
});

it('a lazy image loads only once it comes near the visible area, under its placeholder until then', async () => {
  await show('image');
  const logoRequested = () => harness.requested.some((address) => /\/assets\/logo-[^/]*\.png$/.test(address));
  await page.locator('.lazy-load-image-background').waitFor({ state: 'attached' });
  // A fixed time on purpose, on the page's clock: it shows that the image far below is not fetched
  // while out of view, and nothing later would show it.
  await afterPageTimers(page, 500);
  expect(logoRequested()).toBe(false);
  expect(await page.locator('.lazy-load-image-loaded').count()).toBe(0);

  await page.locator('[data-testid="image-scroller"]').evaluate((view) => {
    const container = view.closest('.ms-container')!;
    container.scrollTop = container.scrollHeight;
  });
  await page.locator('.lazy-load-image-loaded').waitFor({ state: 'attached' });
  expect(logoRequested()).toBe(true);
  await page.waitForFunction(() => document.querySelectorAll('.placeholder ~ img').length === 0);
});

it('a list item without onPress ignores the pointer: no press and no hover fill', async () => {
  await show('items');
  const row = (testId: string) => page.locator(`[data-testid="${testId}"] > div > div`);
  const fill = (testId: string) => row(testId).evaluate((element) => getComputedStyle(element).backgroundColor);

  const [x, y] = await centreOf(row('inert-item'));
  await page.mouse.move(x, y);
  // A hover fill is drawn with the move that enters the row (the pressable's below is).
  await framesDrawn(page);
  expect(await fill('inert-item')).toBe('rgb(255, 255, 255)');
  expect(await page.evaluate(([x, y]) => document.elementFromPoint(x, y)!.closest('[data-testid="inert-item"] > div') === null, [x, y])).toBe(true);

  await page.mouse.move(...(await centreOf(row('pressable-item'))));
  await expect.poll(() => fill('pressable-item'), patience).toBe('rgb(245, 246, 250)');
  await page.mouse.down();
  await page.mouse.up();
  expect(await events()).toEqual([['itemPress']]);
});

it('a context-menu pressable reports a click as a press and a right-click with its page coordinates', async () => {
  await show('items');
  const [x, y] = await centreOf(page.locator('[data-testid="menu-target"]'));
  await page.mouse.click(x, y);
  await page.mouse.click(x, y, { button: 'right' });
  expect(await events()).toEqual([['menuTargetPress'], ['menuTargetContextMenu', x, y]]);
});
