// The page's colours follow the desktop's light-or-dark choice live in the real host: a private
// session bus carries a stand-in for the desktop's settings portal, whose colour scheme the test
// switches while a chapter is open in the editor.
import { spawn, type ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';
import { createAndOpenBook, until } from './support/shelf.ts';

const fakePortal = fileURLToPath(new URL('../../../.build/host/tests/host/fake_settings_portal', import.meta.url));
const home = isolatedHome();
let bus: ChildProcess;
let portal: ChildProcess;
let host: Host;

/** The first line a child prints. */
async function firstLine(child: ChildProcess): Promise<string> {
  const [line] = (await once(createInterface({ input: child.stdout! }), 'line')) as [string];
  return line;
}

/** Tells the portal the desktop's new choice (0 none, 1 dark, 2 light) and waits until it has sent it. */
async function desktopChooses(scheme: 0 | 1 | 2) {
  portal.stdin!.write(`${scheme}\n`);
  expect(await firstLine(portal)).toBe(`changed ${scheme}`);
}

// The colour behind the editor's text: that of the nearest ancestor that paints one.
const editorBackground = `
  let node = document.querySelector('[data-testid="screen-Editor"] [data-slate-editor]');
  for (; node; node = node.parentElement) {
    const colour = getComputedStyle(node).backgroundColor;
    if (colour !== 'rgba(0, 0, 0, 0)') return colour;
  }
  return null;`;
// The desktop editor stands on the palette's secondary background.
const dark = 'rgb(30, 30, 45)';
const light = 'rgb(245, 246, 250)';

beforeAll(async () => {
  bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = (await firstLine(bus)).trim();
  portal = spawn(fakePortal, ['1'], { env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: address }, stdio: ['pipe', 'pipe', 'inherit'] });
  expect(await firstLine(portal)).toBe('ready');
  host = await Host.start({ env: { ...home.env, DBUS_SESSION_BUS_ADDRESS: address } });
});
afterAll(async () => {
  await host?.stop();
  portal?.kill();
  bus?.kill();
  home.remove();
});

it('starts in the desktop\'s dark scheme and follows its changes in an open editor without reloading', async () => {
  expect(await until(host, `return matchMedia('(prefers-color-scheme: dark)').matches;`)).toBe(true);
  await createAndOpenBook(host, 'Palette');
  expect(await until(host, `const colour = (() => { ${editorBackground} })(); return colour === '${dark}' && colour;`)).toBe(dark);
  const loads = host.loadCount;

  await desktopChooses(2);
  expect(await until(host, `const colour = (() => { ${editorBackground} })(); return colour === '${light}' && colour;`)).toBe(light);
  await desktopChooses(1);
  expect(await until(host, `const colour = (() => { ${editorBackground} })(); return colour === '${dark}' && colour;`)).toBe(dark);
  expect(host.loadCount).toBe(loads);
}, 120_000);
