// A command with a body of hundreds of megabytes in the real host: while the host takes the body
// in and parses it, the window keeps answering (the test driver, the page's own assets), and the
// commands the page sent after it are still answered after it.
import { createHash } from 'node:crypto';
import { createReadStream } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';

const sha256 = (path: string) =>
  new Promise<string>((resolve, reject) => {
    const hash = createHash('sha256');
    createReadStream(path).on('data', (chunk) => hash.update(chunk)).on('error', reject).on('end', () => resolve(hash.digest('hex')));
  });

describe('a large command body in the host', () => {
  const running = hostForTests();

  // The host answers requests in the order it gets to them, and the page sees its answers in the
  // order they were sent: an asset asked for after the command was sent, answered before it, shows
  // that the host went on answering while the command's body was still being read or parsed.
  it.each([
    ['JSON', `JSON.stringify({ text: 'x'.repeat(200_000_000) })`, 'application/json'],
    ['raw', `new Uint8Array(200_000_000).fill(120)`, 'application/octet-stream'],
  ])('answers the window while a %s body of 200 MB is read and parsed, and the commands after it in order', { timeout: 180_000 }, async (_, body, type) => {
    const { host } = running;
    await host.eval(`
      window.__answered = [];
      const send = (command, body, type) => fetch('ipc://localhost/' + command, { method: 'POST', body, headers: { 'Content-Type': type } })
        .then(() => window.__answered.push(command));
      window.__commands = Promise.all([send('large_body_command', ${body}, '${type}'), send('small_command', '{}', 'application/json')]);
      return null;`);
    const answered = await host.eval<string[]>(`
      await fetch('app://localhost/favicon-16x16.png').then(() => window.__answered.push('asset'));
      await window.__commands;
      return window.__answered;`);
    expect(answered).toEqual(['asset', 'large_body_command', 'small_command']);
  });

  // The page's own way of sending: a large body goes in pieces of 4 MiB, and the command after them;
  // the JSON's three-byte characters straddle the pieces' edges.
  it('takes an export sent by the page in pieces whole, with the commands sent after it answered after it', async () => {
    const { host, home } = running;
    const expected = await host.eval<string>(`
      const bytes = new Uint8Array(20_000_000);
      for (let i = 0; i < bytes.length; i += 4096) bytes[i] = (i / 4096) % 251;
      bytes[bytes.length - 1] = 7;
      const invoke = window.__SHELL_INTERNALS__.invoke;
      window.__answered = [];
      const send = (command, args, options) => invoke(command, args, options).then(() => window.__answered.push(command), (e) => window.__answered.push(command + ': ' + e));
      window.__commands = Promise.all([
        send('plugin:fs|write_file', bytes, { headers: { path: encodeURIComponent('书.zip'), options: JSON.stringify({ baseDir: 7 }) } }),
        send('a_large_json_command', { text: '字'.repeat(3_000_000) }),
        send('small_command'),
      ]);
      const digest = await crypto.subtle.digest('SHA-256', bytes);
      return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');`);
    const answered = await host.eval<string[]>(`
      await fetch('app://localhost/favicon-16x16.png').then(() => window.__answered.push('asset'));
      await window.__commands;
      return window.__answered;`);
    expect(answered).toEqual([
      'asset',
      'plugin:fs|write_file',
      // Parsed whole: a body joined wrong would be refused as invalid JSON.
      'a_large_json_command: command a_large_json_command not found',
      'small_command: command small_command not found',
    ]);
    expect(await sha256(join(home, 'Downloads', '书.zip'))).toBe(expected);
  });
});
