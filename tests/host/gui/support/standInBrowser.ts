// A stand-in system browser, registered as the desktop's handler for web links in a test's own XDG
// folders: it records every address the host asks it to open.
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { waitFor } from './host.ts';

export interface StandInBrowser {
  /** The addresses opened so far, once there are `count` of them or after 5 s. */
  waitForOpened(count: number): Promise<string[]>;
}

export function installStandInBrowser(home: { home: string; env: Record<string, string> }): StandInBrowser {
  const opened = join(home.home, 'opened.txt');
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
  const read = () => (existsSync(opened) ? readFileSync(opened, 'utf8').trim().split('\n') : []);
  return {
    async waitForOpened(count) {
      await waitFor(() => read().length >= count, `${count} pages opened`).catch(() => undefined);
      return read();
    },
  };
}
