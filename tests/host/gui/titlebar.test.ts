import { describe, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { until } from './support/shelf.ts';

describe('the overlay title bar in the host', () => {
  const running = hostForTests();

  // The host fills a bar once it is in the page.
  const filled = () => until(running.host, `return document.querySelectorAll('[data-titlebar] button').length > 0;`);
  const titlebarState = `
    return {
      bars: document.querySelectorAll('[data-titlebar]').length,
      buttons: [...document.querySelectorAll('[data-titlebar] button')].map((b) => b.dataset.titlebarControl),
      dragRegions: document.querySelectorAll('[data-titlebar] [data-drag-region]').length,
    };`;

  it('draws one bar with minimize, maximize and close into the loaded page', async () => {
    await filled();
    expect(await running.host.eval(titlebarState)).toEqual({
      bars: 1,
      buttons: ['minimize', 'maximize', 'close'],
      dragRegions: 1,
    });
  });

  it('fills a bar the page brings itself, once', async () => {
    await running.host.eval(`
      document.querySelector('[data-titlebar]').remove();
      const own = document.createElement('div');
      own.setAttribute('data-titlebar', '');
      own.id = 'own-bar';
      document.body.appendChild(own);
      document.body.appendChild(document.createElement('span'));
      return null;`);
    await until(running.host, `return document.querySelectorAll('#own-bar button').length > 0;`);
    const state = await running.host.eval<{ bars: number; buttons: string[] }>(titlebarState);
    expect(state.bars).toBe(1);
    expect(state.buttons).toEqual(['minimize', 'maximize', 'close']);
    expect(await running.host.eval(`return document.querySelectorAll('#own-bar button').length`)).toBe(3);
  });

  it('draws it again after a reload, still once', async () => {
    const loads = running.host.loadCount;
    await running.host.eval('location.reload(); return null;');
    await running.host.nextLoad(loads);
    await filled();
    expect(await running.host.eval(titlebarState)).toEqual({
      bars: 1,
      buttons: ['minimize', 'maximize', 'close'],
      dragRegions: 1,
    });
  });
});
