import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { openPage, type Page } from '../../testing/page';

const ELEMENT_SCRIPT = join(import.meta.dirname, 'element.js');
const CONTROLS_SCRIPT = join(import.meta.dirname, 'controls.js');

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

// Lets the page's debounced builder and pending command answers run.
const settle = () => vi.advanceTimersByTimeAsync(0);

async function loadTitleBar(options: { body?: string; shell?: boolean } = {}) {
  const page = openPage(options);
  page.run(ELEMENT_SCRIPT);
  page.run(CONTROLS_SCRIPT);
  await settle();
  return page;
}

function buttons(page: Page) {
  return [...page.document.querySelectorAll<HTMLButtonElement>('[data-titlebar] button')];
}

function button(page: Page, control: string) {
  return page.document.querySelector<HTMLButtonElement>(`[data-titlebar-control="${control}"]`)!;
}

function hover(page: Page, target: Element, type: 'pointerenter' | 'pointerleave') {
  target.dispatchEvent(new page.window.PointerEvent(type));
}

describe('title bar controls', () => {
  it('adds minimize, maximize and close in that order, each clickable in a drag area', async () => {
    const page = await loadTitleBar();

    expect(buttons(page).map((b) => [b.dataset.titlebarControl, b.dataset.glyph, b.dataset.appRegion])).toEqual([
      ['minimize', 'e921', 'no-drag'],
      ['maximize', 'e922', 'no-drag'],
      ['close', 'e8bb', 'no-drag'],
    ]);
    for (const b of buttons(page)) expect(b.querySelector('svg path')).not.toBeNull();
  });

  it('adds the buttons once when the script runs again on the same page', async () => {
    const page = await loadTitleBar();
    page.run(CONTROLS_SCRIPT);
    await settle();
    page.document.body.append(page.document.createElement('p'));
    await settle();

    expect(buttons(page)).toHaveLength(3);
    expect(page.commands().filter((cmd) => cmd === 'plugin:event|listen')).toHaveLength(1);
  });

  it('uses the page\'s own title bar and adds no second one', async () => {
    const page = await loadTitleBar({ body: '<div data-titlebar id="own"></div>' });

    expect([...page.document.querySelectorAll('[data-titlebar]')].map((bar) => bar.id)).toEqual(['own']);
    expect(buttons(page)).toHaveLength(3);
  });

  it('fills a title bar the page adds later', async () => {
    const page = openPage();
    page.run(CONTROLS_SCRIPT);
    await settle();
    expect(buttons(page)).toHaveLength(0);

    const bar = page.document.createElement('div');
    bar.setAttribute('data-titlebar', '');
    page.document.body.append(bar);
    await settle();

    expect(bar.querySelectorAll('button')).toHaveLength(3);
  });

  it('adds nothing outside the app', async () => {
    const page = await loadTitleBar({ shell: false });

    expect(page.document.querySelectorAll('[data-titlebar]')).toHaveLength(1);
    expect(buttons(page)).toHaveLength(0);
    expect(page.invocations).toEqual([]);
    expect(page.logs.filter(([level]) => level === 'warn')).toHaveLength(2);
  });

  it.each([
    ['minimize', 'plugin:window|minimize'],
    ['maximize', 'plugin:window|toggle_maximize'],
    ['close', 'plugin:window|close'],
  ])('%s sends %s when clicked', async (control, command) => {
    const page = await loadTitleBar();
    page.invocations.length = 0;

    button(page, control).click();

    expect(page.commands()).toEqual([command]);
  });
});

describe('maximize glyph', () => {
  it('follows the window state after each resize', async () => {
    const page = await loadTitleBar();
    expect(page.invocations).toContainEqual({
      cmd: 'plugin:event|listen',
      args: { event: 'shell://resize', target: { kind: 'Window', label: 'main' }, handler: expect.any(Number) },
    });

    page.answer('plugin:window|is_maximized', true);
    page.emit('shell://resize');
    await settle();
    expect(button(page, 'maximize').dataset.glyph).toBe('e923');
    expect(button(page, 'maximize').getAttribute('aria-label')).toBe('还原');

    page.answer('plugin:window|is_maximized', false);
    page.emit('shell://resize');
    await settle();
    expect(button(page, 'maximize').dataset.glyph).toBe('e922');
    expect(button(page, 'maximize').getAttribute('aria-label')).toBe('最大化');
  });

  it('stays as it is when the host refuses to tell the state', async () => {
    const page = await loadTitleBar();
    page.answer('plugin:window|is_maximized', () => Promise.reject('not allowed'));

    page.emit('shell://resize');
    await settle();

    expect(button(page, 'maximize').dataset.glyph).toBe('e922');
    expect(page.logs).toContainEqual(['error', expect.any(String), 'not allowed']);
  });

  it('shows restore when the page loads in a maximized window', async () => {
    const page = openPage();
    page.answer('plugin:window|is_maximized', true);
    page.run(ELEMENT_SCRIPT);
    page.run(CONTROLS_SCRIPT);
    await settle();

    expect(button(page, 'maximize').dataset.glyph).toBe('e923');
  });

  it('keeps the answer to the latest resize when answers come back out of order', async () => {
    const page = await loadTitleBar();
    const pending: Array<(maximized: boolean) => void> = [];
    page.answer('plugin:window|is_maximized', () => new Promise((resolve) => pending.push(resolve)));

    page.emit('shell://resize');
    page.emit('shell://resize');
    pending[1](true);
    await settle();
    pending[0](false);
    await settle();

    expect(button(page, 'maximize').dataset.glyph).toBe('e923');
  });
});

describe('snap layouts', () => {
  const SNAP_COMMANDS = ['plugin:window|set_focus', 'plugin:titlebar|show_snap_overlay'];

  it('are offered after hovering maximize for 620 ms', async () => {
    const page = await loadTitleBar();
    page.invocations.length = 0;

    hover(page, button(page, 'maximize'), 'pointerenter');
    await vi.advanceTimersByTimeAsync(619);
    expect(page.commands()).toEqual([]);

    await vi.advanceTimersByTimeAsync(1);
    expect(page.commands()).toEqual(SNAP_COMMANDS);
  });

  it('ask for the overlay only once focusing the window is done', async () => {
    const page = await loadTitleBar();
    page.invocations.length = 0;
    let focused = () => {};
    page.answer('plugin:window|set_focus', () => new Promise<void>((resolve) => (focused = resolve)));

    hover(page, button(page, 'maximize'), 'pointerenter');
    await vi.advanceTimersByTimeAsync(620);
    expect(page.commands()).toEqual(['plugin:window|set_focus']);

    focused();
    await settle();
    expect(page.commands()).toEqual(SNAP_COMMANDS);
  });

  it.each<[string, (page: Page) => void]>([
    ['leaving maximize', (page) => hover(page, button(page, 'maximize'), 'pointerleave')],
    ['clicking maximize', (page) => button(page, 'maximize').click()],
    ['clicking minimize', (page) => button(page, 'minimize').click()],
  ])('are not offered after %s', async (_, interrupt) => {
    const page = await loadTitleBar();

    hover(page, button(page, 'maximize'), 'pointerenter');
    await vi.advanceTimersByTimeAsync(300);
    interrupt(page);
    await vi.advanceTimersByTimeAsync(1000);

    expect(page.commands()).not.toContain('plugin:window|set_focus');
  });
});
