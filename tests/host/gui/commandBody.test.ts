// A command with a body of hundreds of megabytes in the real host: while the host takes the body
// in and parses it, the window keeps answering (the test driver, the page's own assets), and the
// commands the page sent after it are still answered after it.
import { describe, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';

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
});
