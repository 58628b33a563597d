import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome, sleep, xdotool } from './support/host.ts';

// Real key presses through X, GTK and WebKit: a listener added after the host's own script
// sees whether the press was default-prevented.
describe('browser shortcuts in the host', () => {
  const home = isolatedHome();
  let host: Host;
  let xid: string;

  beforeAll(async () => {
    host = await Host.start({ env: home.env });
    xid = String((await host.geometry()).xid);
    await xdotool('windowfocus', '--sync', xid);
    await host.eval(`
      window.__seen = [];
      addEventListener('keydown', (e) => __seen.push({ key: e.key, prevented: e.defaultPrevented }));
      addEventListener('contextmenu', (e) => __seen.push({ key: 'contextmenu', prevented: e.defaultPrevented }));
      return null;`);
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  const cases: Array<[string, string, boolean]> = [
    ['F5', 'F5', true],
    ['ctrl+r', 'r', true],
    ['ctrl+p', 'p', true],
    ['ctrl+shift+i', 'I', true],
    ['ctrl+s', 's', false],
    ['ctrl+alt+f', 'f', false],
  ];

  it.each(cases)('%s is prevented: %s → %s', async (keys, key, prevented) => {
    await host.eval('__seen.length = 0; return null;');
    await xdotool('key', '--clearmodifiers', keys);
    await sleep(200);
    const seen = await host.eval<Array<{ key: string; prevented: boolean }>>('return __seen;');
    expect(seen.find((e) => e.key.toLowerCase() === key.toLowerCase())).toEqual({ key: expect.any(String), prevented });
  });

  it('the right mouse button opens no menu', async () => {
    await host.eval('__seen.length = 0; return null;');
    await xdotool('mousemove', '--window', xid, '400', '400', 'click', '3');
    await sleep(200);
    expect(await host.eval('return __seen;')).toEqual([{ key: 'contextmenu', prevented: true }]);
  });
});
