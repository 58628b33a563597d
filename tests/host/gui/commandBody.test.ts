// A command with a body of hundreds of megabytes in the real host: while the host takes the body
// in and parses it, the window keeps answering (the test driver, the page's own assets), and the
// commands the page sent after it are still answered after it. A body the host must not take (a
// Blob's or a file's, which WebKit cannot hand over) is refused, and the program stays up.
import { createHash } from 'node:crypto';
import { once } from 'node:events';
import { createReadStream } from 'node:fs';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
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

describe('a command body the host does not take', () => {
  const running = hostForTests();

  // A frame that sends a command with the given body and tells the page how its request ended. Its
  // answer cannot be read from another origin, so the frame asks for an opaque one.
  const sending = (body: string) => `<script>
    fetch('ipc://localhost/plugin%3Awindow%7Cset_title', { method: 'POST', mode: 'no-cors', body: ${body} })
      .then((r) => 'answered: ' + r.type, (e) => 'failed: ' + e)
      .then((outcome) => parent.postMessage(outcome, '*'));
  <\/script>`;

  // Asked for the body of a Blob or a file, WebKit ends the program; the host decides from the
  // request alone. The outside pages the app shows are framed as its web view frames them.
  it.each([
    ['the page itself, a Blob', 'page', `new Blob(['{"title":"x"}'])`, 'the body of command plugin:window|set_title is neither JSON nor bytes'],
    ['the page itself, a form with a file', 'page', `(() => { const form = new FormData(); form.append('f', new File(['x'], 'a.txt')); return form; })()`, 'the body of command plugin:window|set_title is neither JSON nor bytes'],
    ['an outside page in a web view frame, a Blob typed as JSON', 'web view', `new Blob(['{"title":"x"}'], { type: 'application/json' })`, 'answered: opaque'],
    ['an outside page in a plain frame, a File of bytes', 'frame', `new File(['x'], 'a.bin', { type: 'application/octet-stream' })`, 'answered: opaque'],
    ['a sandboxed document of its own, an empty Blob', 'srcdoc', `new Blob([])`, 'answered: opaque'],
  ])('refuses a request from %s, and the program stays up', async (_, caller, body, outcome) => {
    const { host } = running;
    const server = createServer((_, res) => res.end(sending(body))).listen(0, '127.0.0.1');
    await once(server, 'listening');
    const outside = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
    try {
      const frame = {
        'web view': `frame.sandbox = 'allow-scripts allow-forms'; frame.src = ${JSON.stringify(outside)};`,
        frame: `frame.src = ${JSON.stringify(outside)};`,
        srcdoc: `frame.sandbox = 'allow-scripts'; frame.srcdoc = ${JSON.stringify(sending(body))};`,
      }[caller];
      const answered = await host.eval<string>(
        caller === 'page'
          ? `window.__stillHere = true;
             const response = await fetch('ipc://localhost/plugin%3Awindow%7Cset_title', { method: 'POST', body: ${body} });
             return await response.json();`
          : `window.__stillHere = true;
             return await new Promise((resolve) => {
               addEventListener('message', (e) => resolve(e.data), { once: true });
               const frame = document.createElement('iframe');
               ${frame}
               document.body.appendChild(frame);
             });`,
      );
      expect(answered).toBe(outcome);
      expect(await host.eval('return [location.href, window.__stillHere]')).toEqual(['app://localhost/index.html', true]);
      expect(host.loadCount).toBe(1);
      await host.eval('document.querySelectorAll("iframe").forEach((frame) => frame.remove()); return null;');
    } finally {
      server.close();
    }
  });
});
