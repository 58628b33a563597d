import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome, sleep } from './support/host.ts';

// A stand-in system browser, registered as the desktop's handler for web links in the test's
// own XDG folders, records what the host asks it to open.
describe('outside links', () => {
  const home = isolatedHome();
  const opened = join(home.home, 'opened.txt');
  let host: Host;

  beforeAll(async () => {
    const applications = join(home.env.XDG_DATA_HOME, 'applications');
    mkdirSync(applications, { recursive: true });
    mkdirSync(home.env.XDG_CONFIG_HOME, { recursive: true });
    const browser = join(home.home, 'browser.sh');
    writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> "${opened}"\n`);
    chmodSync(browser, 0o755);
    writeFileSync(
      join(applications, 'test-browser.desktop'),
      `[Desktop Entry]\nType=Application\nName=Browser\nExec=${browser} %u\nMimeType=x-scheme-handler/https;x-scheme-handler/http;\n`,
    );
    writeFileSync(
      join(home.env.XDG_CONFIG_HOME, 'mimeapps.list'),
      '[Default Applications]\nx-scheme-handler/https=test-browser.desktop\nx-scheme-handler/http=test-browser.desktop\n',
    );
    host = await Host.start({ env: home.env });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  const waitForOpened = async (count: number) => {
    for (let i = 0; i < 100; i++) {
      if (existsSync(opened) && readFileSync(opened, 'utf8').trim().split('\n').length >= count) break;
      await sleep(50);
    }
    return existsSync(opened) ? readFileSync(opened, 'utf8').trim().split('\n') : [];
  };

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
    expect(await waitForOpened(2)).toEqual(['https://example.com/new-window', 'https://example.com/ctrl-click']);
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
