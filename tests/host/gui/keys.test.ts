import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome, xdotool } from './support/host.ts';
import { until } from './support/shelf.ts';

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
    const seen = await until<{ key: string; prevented: boolean }>(
      host,
      `return __seen.find((e) => e.key.toLowerCase() === ${JSON.stringify(key.toLowerCase())});`,
    );
    expect(seen).toEqual({ key: expect.any(String), prevented });
  });

  it('the right mouse button opens no menu', async () => {
    await host.eval('__seen.length = 0; return null;');
    await xdotool('mousemove', '--window', xid, '400', '400', 'click', '3');
    expect(await until(host, 'return __seen.length > 0 && __seen;')).toEqual([{ key: 'contextmenu', prevented: true }]);
  });
});
