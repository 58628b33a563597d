import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';

// Every command the permission list grants to window main.
const granted = [
  'plugin:app|exit_ready',
  'plugin:app|identifier',
  'plugin:app|name',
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
const writeFileOptions = ['{"baseDir":"7"}', 'null', '7', '[7]', '{"baseDir":7.5}', 'not JSON'];

describe('malformed command arguments', () => {
  const home = isolatedHome();
  let host: Host;

  beforeAll(async () => {
    host = await Host.start({ env: home.env });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  it('are refused for every granted command, and the program keeps running', async () => {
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
});
