import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';
import { installStandInBrowser, type StandInBrowser } from './support/standInBrowser.ts';

// A stand-in system browser, registered as the desktop's handler for web links in the test's
// own XDG folders, records what the host asks it to open.
describe('outside links', () => {
  const home = isolatedHome();
  let browser: StandInBrowser;
  let host: Host;

  beforeAll(async () => {
    browser = installStandInBrowser(home);
    host = await Host.start({ env: home.env });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  it('opens a new-window link and a Ctrl-clicked link with the system, and the page stays', async () => {
    await host.eval(`
      window.__stillHere = true;
      const link = (href, target) => {
        const a = document.createElement('a');
        a.href = href;
        if (target) a.target = target;
        a.textContent = href;
        document.body.appendChild(a);
        return a;
      };
      link('https://example.com/new-window', '_blank').click();
      link('https://example.com/ctrl-click').dispatchEvent(
        new MouseEvent('click', { bubbles: true, cancelable: true, ctrlKey: true }));
      return null;`);
    expect(await browser.waitForOpened(2)).toEqual(['https://example.com/new-window', 'https://example.com/ctrl-click']);
    expect(await host.eval('return [location.href, window.__stillHere]')).toEqual(['app://localhost/index.html', true]);
  });

  it('refuses addresses outside the shell pattern and the opener scope', async () => {
    const refusals = await host.eval(`
      const i = window.__SHELL_INTERNALS__;
      const settle = (p) => p.then(() => 'opened', (e) => e);
      return [
        await settle(i.invoke('plugin:shell|open', { path: 'file:///etc/passwd' })),
        await settle(i.invoke('plugin:opener|open_url', { url: 'file:///etc/passwd' })),
      ];`);
    expect(refusals).toEqual([
      'the address file:///etc/passwd may not be opened',
      'Not allowed to open url file:///etc/passwd',
    ]);
  });
});
