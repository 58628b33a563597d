import { describe, expect, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';

describe('closing the window', () => {
  it('asks the page first, ends the program with 0, and what the page stored is there next time', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await host.eval(`
        await window.__SHELL_INTERNALS__.invoke('plugin:event|listen', {
          event: 'shell://before-exit',
          target: { kind: 'Any' },
          handler: window.__SHELL_INTERNALS__.transformCallback((e) => localStorage.setItem('asked', e.payload.reason)),
        });
        setTimeout(() => document.querySelector('[data-titlebar-control="close"]').click(), 100);
        return null;`);
      expect(await host.exited).toBe(0);

      const again = await Host.start({ env: home.env });
      expect(await again.eval(`return localStorage.getItem('asked')`)).toBe('close');
      await again.stop();
    } finally {
      home.remove();
    }
  });
});
