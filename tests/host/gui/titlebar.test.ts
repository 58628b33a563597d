import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome, sleep } from './support/host.ts';

describe('the overlay title bar in the host', () => {
  const home = isolatedHome();
  let host: Host;

  beforeAll(async () => {
    host = await Host.start({ env: home.env });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  const titlebarState = `
    await new Promise((r) => setTimeout(r, 200));
    return {
      bars: document.querySelectorAll('[data-titlebar]').length,
      buttons: [...document.querySelectorAll('[data-titlebar] button')].map((b) => b.dataset.titlebarControl),
      dragRegions: document.querySelectorAll('[data-titlebar] [data-drag-region]').length,
    };`;

  it('draws one bar with minimize, maximize and close into the loaded page', async () => {
    expect(await host.eval(titlebarState)).toEqual({
      bars: 1,
      buttons: ['minimize', 'maximize', 'close'],
      dragRegions: 1,
    });
  });

  it('fills a bar the page brings itself, once', async () => {
    await host.eval(`
      document.querySelector('[data-titlebar]').remove();
      const own = document.createElement('div');
      own.setAttribute('data-titlebar', '');
      own.id = 'own-bar';
      document.body.appendChild(own);
      document.body.appendChild(document.createElement('span'));
      return null;`);
    const state = await host.eval<{ bars: number; buttons: string[] }>(titlebarState);
    expect(state.bars).toBe(1);
    expect(state.buttons).toEqual(['minimize', 'maximize', 'close']);
    expect(await host.eval(`return document.querySelectorAll('#own-bar button').length`)).toBe(3);
  });

  it('draws it again after a reload, still once', async () => {
    const loads = host.loadCount;
    await host.eval('location.reload(); return null;');
    await host.nextLoad(loads);
    await sleep(300);
    expect(await host.eval(titlebarState)).toEqual({
      bars: 1,
      buttons: ['minimize', 'maximize', 'close'],
      dragRegions: 1,
    });
  });
});
