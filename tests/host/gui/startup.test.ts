import { once } from 'node:events';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, command, isolatedHome, sleep, waitFor } from './support/host.ts';
import { until } from './support/shelf.ts';

// Every command the permission list grants to window main.
const granted = [
  'plugin:app|exit_cancelled',
  'plugin:app|exit_held',
  'plugin:app|exit_pending',
  'plugin:app|exit_ready',
  'plugin:app|identifier',
  'plugin:app|key_presses',
  'plugin:app|name',
  'plugin:app|unsaved_text',
  'plugin:app|version',
  'plugin:deep-link|get_current',
  'plugin:event|listen',
  'plugin:event|unlisten',
  'plugin:fs|write_file',
  'plugin:opener|open_url',
  'plugin:process|restart',
  'plugin:shell|open',
  'plugin:titlebar|show_snap_overlay',
  'plugin:updater|check',
  'plugin:updater|download_and_install',
  'plugin:window|close',
  'plugin:window|internal_toggle_maximize',
  'plugin:window|is_maximized',
  'plugin:window|minimize',
  'plugin:window|set_focus',
  'plugin:window|start_dragging',
  'plugin:window|toggle_maximize',
];

// Objects whose members have the wrong types, for the commands that read members.
const wrongMembers: Array<[string, unknown]> = [
  ['plugin:event|listen', { event: 5, target: { kind: 'Any' }, handler: 1 }],
  ['plugin:event|listen', { event: 'x', target: { kind: 'Any' }, handler: 'h' }],
  ['plugin:event|listen', { event: 'x' }],
  ['plugin:event|unlisten', { event: 'x', eventId: '1' }],
  ['plugin:event|unlisten', { event: null, eventId: 1 }],
  ['plugin:shell|open', { path: 5 }],
  ['plugin:shell|open', { path: null }],
  ['plugin:opener|open_url', { url: ['https://example.com/'] }],
  ['plugin:opener|open_url', {}],
  ['plugin:updater|download_and_install', { onEvent: 5, rid: 1 }],
  ['plugin:updater|download_and_install', { onEvent: '__CHANNEL__:1', rid: '1' }],
];

// write_file takes the bytes as the body and its options as a JSON header.
// 4294967303 is 7 once cut to 32 bits.
const writeFileOptions = ['{"baseDir":"7"}', 'null', '7', '[7]', '{"baseDir":7.5}', 'not JSON', '{"baseDir":4294967303}'];

describe('the host program', () => {
  const home = isolatedHome();
  let host: Host;

  beforeAll(async () => {
    host = await Host.start({ env: { ...home.env, COMPUTERNAME: '书房' } });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  it('serves the embedded page, whose side menu names no computer', async () => {
    await until(host, `return !!document.querySelector('[data-testid="side-menu"]');`);
    // Asked after the page's own start-up queries, the name comes back after theirs.
    const page = await host.eval<{ origin: string; title: string; shell: string; name: string; menu: string }>(`
      const name = await window.__SHELL_INTERNALS__.invoke('get_computer_name');
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      return {
        origin: location.origin,
        title: document.title,
        shell: typeof window.__SHELL__,
        name,
        menu: document.querySelector('[data-testid="side-menu"]').textContent,
      };`);
    expect(page).toMatchObject({ origin: 'app://localhost', title: '砚舟', shell: 'object', name: '书房' });
    expect(page.menu).not.toContain('书房');
  });

  it('opens window main at 960×720 and never lets it shrink below 820×615', async () => {
    expect(await host.eval('return [innerWidth, innerHeight]')).toEqual([960, 720]);
    const { xid } = await host.geometry();
    // The window manager reads the minimum from the window's size hints.
    const hints = await command('xprop', '-id', String(xid), 'WM_NORMAL_HINTS');
    expect(hints).toMatch(/minimum size: 820 by 615/);
    await host.resize(500, 400);
    // The window manager answers the request in its own time: the window ends at its minimum.
    await waitFor(async () => (await host.eval<number[]>('return [innerWidth, innerHeight]')).join() === '820,615', 'the page at 820×615');
    const size = await host.geometry();
    expect([size.width, size.height]).toEqual([820, 615]);
  });

  it('answers commands within the permission list and rejects the rest with their texts', async () => {
    const answers = await host.eval(`
      const i = window.__SHELL_INTERNALS__;
      const settle = (p) => p.then((v) => ({ ok: v }), (e) => ({ error: e }));
      return {
        own: await settle(i.invoke('get_computer_name', { ignored: true })),
        version: await settle(i.invoke('plugin:app|version')),
        // Raw bytes with headers of their own cross the bridge as a preflighted request.
        rawWithHeaders: await settle(
          i.invoke('plugin:app|version', new Uint8Array([1, 2, 3]), { headers: { path: 'a%20b.txt', options: '{}' } })),
        identifier: await settle(i.invoke('plugin:app|identifier')),
        notGranted: await settle(i.invoke('plugin:window|set_title', { value: 'x' })),
        unknown: await settle(i.invoke('no_such_command')),
      };`);
    expect(answers).toEqual({
      own: { ok: '书房' },
      version: { ok: '1.1.1' },
      rawWithHeaders: { ok: '1.1.1' },
      identifier: { ok: 'com.yanzhou.writer' },
      notGranted: { error: 'Command plugin:window|set_title not allowed by ACL' },
      unknown: { error: 'command no_such_command not found' },
    });
  });

  it('refuses malformed arguments of every granted command and keeps running', async () => {
    const outcomes = await host.eval<Array<{ command: string; args: string; outcome: string }>>(`
      const i = window.__SHELL_INTERNALS__;
      const cases = [];
      for (const command of ${JSON.stringify(granted)})
        for (const args of [null, 5, 'text', [1, 2]]) cases.push([command, args]);
      cases.push(...${JSON.stringify(wrongMembers)});
      const outcomes = [];
      for (const [command, args] of cases) {
        const outcome = await i.invoke(command, args).then(() => 'answered', (e) => 'refused: ' + e);
        outcomes.push({ command, args: JSON.stringify(args), outcome });
      }
      for (const options of ${JSON.stringify(writeFileOptions)}) {
        const outcome = await i.invoke('plugin:fs|write_file', new Uint8Array([1]), { headers: { path: 'a.txt', options } })
          .then(() => 'answered', (e) => 'refused: ' + e);
        outcomes.push({ command: 'plugin:fs|write_file', args: options, outcome });
      }
      return outcomes;`);
    for (const { command, args, outcome } of outcomes)
      expect(outcome, `${command} with ${args}`).toMatch(/^refused: (invalid args for command|invalid options for command)/);
    expect(await host.eval('return location.href')).toBe('app://localhost/index.html');
  });

  it('gives a sandboxed frame neither the bridge nor any command', async () => {
    const fromFrame = await host.eval<{ bridge: string; answer: string }>(`
      return await new Promise((resolve) => {
        addEventListener('message', (e) => resolve(e.data), { once: true });
        const frame = document.createElement('iframe');
        frame.sandbox = 'allow-scripts';
        frame.srcdoc = \`<script>
          fetch('ipc://localhost/get_computer_name', {
            method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{}',
          }).then((r) => r.text(), (e) => 'failed: ' + e)
            .then((answer) => parent.postMessage({ bridge: typeof window.__SHELL_INTERNALS__, answer }, '*'));
        <\/script>\`;
        document.body.appendChild(frame);
      });`);
    expect(fromFrame.bridge).toBe('undefined');
    expect(fromFrame.answer).not.toContain('书房');
  });

  it('keeps the top frame on the app origin while frames inside it load elsewhere', async () => {
    const server = createServer((_, res) => res.end('<title>outside</title>')).listen(0, '127.0.0.1');
    await once(server, 'listening');
    const outside = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
    try {
      // A second each shows that the navigation does NOT happen: nothing signals a stopped one.
      await host.eval(`window.__stillHere = true; location.href = ${JSON.stringify(outside)}; return null;`);
      await sleep(1000);
      await host.eval(`location.href = 'https://example.invalid/'; return null;`);
      await sleep(1000);
      expect(await host.eval('return [location.href, window.__stillHere]')).toEqual(['app://localhost/index.html', true]);

      const frameLoaded = await host.eval(`
        const frame = document.createElement('iframe');
        frame.src = ${JSON.stringify(outside)};
        const loaded = new Promise((resolve) => frame.addEventListener('load', () => resolve(true)));
        document.body.appendChild(frame);
        return await loaded;`);
      expect(frameLoaded).toBe(true);
    } finally {
      server.close();
    }
  });

  it('stops a top-frame navigation away even when a frame of the app origin starts loading right after it', async () => {
    const server = createServer((_, res) => res.end('<title>outside</title>')).listen(0, '127.0.0.1');
    await once(server, 'listening');
    const outside = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
    try {
      // The frames start loading while the top frame's navigation is under way.
      for (const delay of [0, 1, 2, 5, 10, 20]) {
        await host.eval(`
          window.__stillHere = true;
          location.href = ${JSON.stringify(outside)};
          for (let i = 0; i < 5; i++) setTimeout(() => {
            const frame = document.createElement('iframe');
            frame.src = 'app://localhost/index.html?frame=' + i;
            document.body.appendChild(frame);
          }, ${delay});
          return null;`);
        // A second shows that the navigation does NOT happen: nothing signals a stopped one.
        await sleep(1000);
        expect(await host.eval('return [location.href, window.__stillHere]'), `frames after ${delay} ms`).toEqual(['app://localhost/index.html', true]);
      }
    } finally {
      server.close();
    }
  });
});
