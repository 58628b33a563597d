import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { openPage } from '../testing/page';

const SCRIPT = join(import.meta.dirname, 'bridge.js');
const MiB = 1 << 20;

interface Sent {
  path: string;
  headers: Record<string, string>;
  body: Uint8Array | string | undefined;
}

/**
 * The page script over a stand-in for the host's side of fetch: every request is recorded when it
 * is sent, and answered on a later turn, in order; `refuse` names requests the host refuses.
 */
function bridgeOverHost(refuse: (sent: Sent) => string | undefined = () => undefined) {
  const page = openPage({ shell: false });
  const win = page.window as unknown as Record<string, unknown>;
  delete win.__SHELL_INTERNALS__;
  const sent: Sent[] = [];
  win.fetch = async (url: string, init: { body?: Uint8Array | string; headers: Record<string, string> }) => {
    const request = { path: new URL(url).pathname, headers: init.headers, body: init.body instanceof Uint8Array ? init.body.slice() : init.body };
    sent.push(request);
    await new Promise((resolve) => setTimeout(resolve));
    const refusal = refuse(request);
    return { ok: !refusal, text: async () => JSON.stringify(refusal ?? null) };
  };
  page.run(SCRIPT);
  const { invoke } = win.__SHELL_INTERNALS__ as { invoke: (command: string, args?: unknown) => Promise<unknown> };
  return { invoke, sent };
}

/** The bytes of the pieces sent, joined. */
const joined = (sent: Sent[]) => Buffer.concat(sent.filter((s) => s.path === '/.body/piece').map((s) => s.body as Uint8Array));

describe('the page sending commands to the host', () => {
  it('sends a large body in pieces, each saying where it goes, then the command naming the upload', async () => {
    const { invoke, sent } = bridgeOverHost();
    const bytes = new Uint8Array(9 * MiB + 3).map((_, i) => i % 251);
    // A view into a larger buffer sends only its own bytes.
    const framed = new Uint8Array(bytes.byteLength + 10);
    framed.set(bytes, 5);
    await invoke('plugin:fs|write_file', framed.subarray(5, 5 + bytes.byteLength));

    expect(sent.map((s) => [s.path, s.headers['X-Body-Offset'], s.headers['X-Body-Length']])).toEqual([
      ['/.body/piece', '0', String(bytes.byteLength)],
      ['/.body/piece', String(4 * MiB), String(bytes.byteLength)],
      ['/.body/piece', String(8 * MiB), String(bytes.byteLength)],
      ['/plugin%3Afs%7Cwrite_file', undefined, undefined],
    ]);
    expect(new Set(sent.map((s) => s.headers['X-Body-Upload'])).size).toBe(1);
    expect(sent[3].body).toBeUndefined();
    expect(joined(sent).equals(bytes)).toBe(true);
  });

  it('sends a large JSON argument as its UTF-8 bytes, split anywhere', async () => {
    const { invoke, sent } = bridgeOverHost();
    const args = { text: '字'.repeat(2 * MiB) + 'x' };
    await invoke('save', args);
    expect(sent.at(-1)!.headers['Content-Type']).toBe('application/json');
    expect(JSON.parse(joined(sent).toString('utf8'))).toEqual(args);
  });

  it('sends a small body whole', async () => {
    const { invoke, sent } = bridgeOverHost();
    await invoke('small', { text: 'x'.repeat(MiB) });
    expect(sent).toHaveLength(1);
    expect(sent[0].body).toBe(JSON.stringify({ text: 'x'.repeat(MiB) }));
  });

  it('sends the commands asked for after a large one after it, in the order they were asked for', async () => {
    const { invoke, sent } = bridgeOverHost();
    const before = invoke('before');
    const large = invoke('large', new Uint8Array(5 * MiB));
    const after = [invoke('first after'), invoke('second after', new Uint8Array(5 * MiB)), invoke('third after')];
    await Promise.all([before, large, ...after]);
    expect(sent.filter((s) => s.path !== '/.body/piece').map((s) => decodeURIComponent(s.path.slice(1)))).toEqual([
      'before',
      'large',
      'first after',
      'second after',
      'third after',
    ]);
    // The second large body's pieces come after the first large command's request.
    expect(sent.findIndex((s) => s.path === '/large')).toBeLessThan(sent.findLastIndex((s) => s.path === '/.body/piece'));
    expect(await invoke('later')).toBeNull();
  });

  it('fails the command with the host\'s words when a piece is refused, and goes on with the next', async () => {
    const { invoke, sent } = bridgeOverHost((s) => (s.headers['X-Body-Offset'] === String(4 * MiB) ? 'too large' : undefined));
    const large = invoke('large', new Uint8Array(9 * MiB));
    const next = invoke('next');
    await expect(large).rejects.toBe('too large');
    expect(await next).toBeNull();
    expect(sent.map((s) => s.path)).toEqual(['/.body/piece', '/.body/piece', '/next']);
  });
});
