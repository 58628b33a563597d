// The updater in the real host, against a loopback update server given to it as the service's
// address. Every host runs from a copy of the built program in a folder of its own, which
// is what an install replaces: the build itself is never touched.
import { chmodSync, copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, command, hostProgram, isolatedHome, sleep } from './support/host.ts';
import { pageModuleScript } from './support/pageModule.ts';

const ENDPOINT = '/basic/version/updaterEndpoint/com.yanzhou.writer/linux/x86_64';
const PACKAGE = '/packages/yanzhou-linux-x86_64';
const devKey = fileURLToPath(new URL('../../../devservice/updater/dev-signing.key', import.meta.url));

// The update server: each test says how the manifest and the package are answered.
type Answer = (res: ServerResponse) => void;
const requests: string[] = [];
let answerManifest: Answer = (res) => res.writeHead(204).end();
let answerPackage: Answer = (res) => res.writeHead(404).end();
const server = createServer((req, res) => {
  // The page's own calls to the service (its start-up update check) carry its origin; only the
  // host's updater is recorded.
  if (!req.headers.origin) requests.push(`${req.method} ${req.url}`);
  if (req.url === ENDPOINT) answerManifest(res);
  else if (req.url === PACKAGE) answerPackage(res);
  else res.writeHead(404).end();
});
// A free port at first, and the same one again after a close: the running host keeps its address.
let port = 0;
const listen = () =>
  new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', reject);
      port = (server.address() as AddressInfo).port;
      resolve();
    });
  });
const services = () => ({ apiBaseUrl: `http://127.0.0.1:${port}` });
const close = () =>
  new Promise<void>((resolve) => {
    server.closeAllConnections();
    server.close(() => resolve());
  });

const json = (status: number, body: unknown): Answer => (res) =>
  res.writeHead(status, { 'Content-Type': 'application/json' }).end(JSON.stringify(body));
const bytes = (body: Buffer): Answer => (res) =>
  res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': body.length }).end(body);

// The package: the host program with a few bytes appended (an ELF file runs with trailing
// data), signed with the development key that the development build trusts.
const work = mkdtempSync(join(tmpdir(), 'yanzhou-update-'));
let pkg: Buffer;
let signature: string;
const release = (version: string) => ({
  version,
  pub_date: '2026-12-01T09:00:00+08:00',
  notes: '新增导出为 zip',
  url: `${services().apiBaseUrl}${PACKAGE}`,
  signature,
});

/** A copy of the built program in a folder of its own. */
function installedCopy(): { dir: string; program: string; original: Buffer } {
  const dir = mkdtempSync(join(work, 'installed-'));
  const program = join(dir, 'yanzhou');
  copyFileSync(hostProgram, program);
  chmodSync(program, 0o755);
  return { dir, program, original: readFileSync(program) };
}

type Message = { index: number; message?: { event: string; data?: { contentLength?: number | null; chunkLength?: number } }; end?: boolean };

/** The channel's messages as the page received them, checked for numbering and the end mark. */
function channelEvents(messages: Message[]) {
  expect(messages.map((m) => m.index)).toEqual(messages.map((_, i) => i));
  expect(messages.at(-1)).toEqual({ index: messages.length - 1, end: true });
  return messages.slice(0, -1).map((m) => m.message!);
}

beforeAll(async () => {
  const packagePath = join(work, 'package');
  pkg = Buffer.concat([readFileSync(hostProgram), Buffer.from('\0yanzhou 1.2.0 update package\n')]);
  writeFileSync(packagePath, pkg);
  await command('minisign', '-S', '-s', devKey, '-m', packagePath, '-x', `${packagePath}.minisig`, '-t', 'yanzhou 1.2.0');
  signature = readFileSync(`${packagePath}.minisig`, 'utf8');
  await listen();
});
afterAll(async () => {
  await close();
  rmSync(work, { recursive: true, force: true });
});

describe('checking for an update', () => {
  const home = isolatedHome();
  let host: Host;
  beforeAll(async () => {
    host = await Host.start({ env: home.env, program: installedCopy().program, services: services() });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  const check = () =>
    host.eval(`
      try { return { ok: await window.__SHELL_INTERNALS__.invoke('plugin:updater|check') }; }
      catch (error) { return { error }; }`);

  // Manifests are made at request time: the signature exists only once the suite has started.
  const served = (status: number, make: () => unknown): Answer => (res) => json(status, make())(res);
  it.each([
    { answer: 'the same version', manifest: served(200, () => release('1.1.1')), expected: { ok: null } },
    { answer: 'an older version', manifest: served(200, () => release('1.0.9')), expected: { ok: null } },
    { answer: 'no content', manifest: (res: ServerResponse) => res.writeHead(204).end(), expected: { ok: null } },
    { answer: 'a server error', manifest: served(500, () => ({})), expected: { error: 'the update server answered HTTP 500' } },
    {
      answer: 'a page that is not JSON',
      manifest: (res: ServerResponse) => res.writeHead(200).end('<html>'),
      expected: { error: 'the update manifest is not JSON' },
    },
    {
      answer: 'a newer version without signature',
      manifest: served(200, () => ({ ...release('1.2.0'), signature: undefined })),
      expected: { error: 'the update manifest has no signature' },
    },
  ])('answers $answer with $expected, after one request to the endpoint', async ({ manifest, expected }) => {
    answerManifest = manifest;
    requests.length = 0;
    expect(await check()).toEqual(expected);
    // One request, to the endpoint for this system and processor; no version in the address.
    expect(requests).toEqual([`GET ${ENDPOINT}`]);
  });

  it('rejects when nothing answers at the endpoint', async () => {
    await close();
    try {
      expect(await check()).toEqual({ error: expect.stringMatching(/^update request failed: /) });
    } finally {
      await listen();
    }
  });
});

describe('installing an update', () => {
  // Checks, then downloads and installs from the page, collecting the channel's raw messages
  // and the command's outcome; waits for the channel's end, which travels apart from the answer.
  const download = `
    const i = window.__SHELL_INTERNALS__;
    const messages = [];
    const channel = i.transformCallback((m) => messages.push(m));
    const update = await i.invoke('plugin:updater|check');
    let result;
    try {
      result = { ok: await i.invoke('plugin:updater|download_and_install', { onEvent: '__CHANNEL__:' + channel, rid: update.rid }) };
    } catch (error) {
      result = { error };
    }
    for (const end = Date.now() + 30_000; Date.now() < end && !messages.some((m) => m.end); ) await new Promise((r) => setTimeout(r, 20));
    return { result, messages };`;

  describe('a package that is not the one signed', () => {
    const home = isolatedHome();
    const copy = installedCopy();
    let host: Host;
    beforeAll(async () => {
      host = await Host.start({ env: home.env, program: copy.program, services: services() });
      answerManifest = (res) => json(200, release('1.2.0'))(res);
    });
    afterAll(async () => {
      await host.stop();
      home.remove();
    });

    it.each([
      {
        fault: 'one byte flipped after signing',
        answer: (): Answer => {
          const tampered = Buffer.from(pkg);
          tampered[tampered.length >> 1] ^= 0x20;
          return bytes(tampered);
        },
        error: /^the update's signature does not match the package$/,
        downloaded: true,
      },
      {
        fault: 'the connection dropped halfway',
        answer: (): Answer => (res) => {
          res.writeHead(200, { 'Content-Length': pkg.length });
          res.write(pkg.subarray(0, pkg.length >> 1), () => res.destroy());
        },
        error: /^update request failed: /,
        downloaded: false,
      },
    ])('refuses $fault: the program stays as it was, nothing is left beside it, no restart', async ({ answer, error, downloaded }) => {
      answerPackage = answer();
      const loads = host.loadCount;
      const { result, messages } = await host.eval<{ result: { error?: string }; messages: Message[] }>(download);

      expect(result).toEqual({ error: expect.stringMatching(error) });
      const events = channelEvents(messages);
      expect(events[0]).toEqual({ event: 'Started', data: { contentLength: pkg.length } });
      expect(events.at(-1)?.event).toBe(downloaded ? 'Finished' : 'Progress');
      expect(readFileSync(copy.program).equals(copy.original)).toBe(true);
      expect(readdirSync(copy.dir)).toEqual(['yanzhou']);
      // Half a second shows that NO restart follows: a refused update gives no later sign to wait for.
      await sleep(500);
      expect(host.loadCount).toBe(loads);
      expect(await host.eval('return 1 + 1')).toBe(2);
    });
  });

  it('downloads with progress, lets the page save, puts the new program in place and runs it', async () => {
    const home = isolatedHome();
    const copy = installedCopy();
    const host = await Host.start({ env: home.env, program: copy.program, services: services() });
    try {
      answerManifest = (res) => json(200, release('1.2.0'))(res);
      answerPackage = bytes(pkg);
      requests.length = 0;

      // The page answers the host's save request at once; holding that answer back keeps the
      // old program (for the host's save time-out) long enough for this page to report.
      const update = await host.eval(`
        const realFetch = window.fetch;
        window.__saveAsked = false;
        window.fetch = (url, init) => {
          if (String(url).endsWith(encodeURIComponent('plugin:app|exit_ready'))) {
            window.__saveAsked = true;
            return new Promise(() => {});
          }
          return realFetch(url, init);
        };
        const i = window.__SHELL_INTERNALS__;
        window.__update = { messages: [] };
        const channel = i.transformCallback((m) => window.__update.messages.push(m));
        const update = await i.invoke('plugin:updater|check');
        i.invoke('plugin:updater|download_and_install', { onEvent: '__CHANNEL__:' + channel, rid: update.rid })
          .then((ok) => { window.__update.result = { ok }; }, (error) => { window.__update.result = { error }; });
        return update;`);
      expect(update).toEqual({
        rid: expect.any(Number),
        currentVersion: '1.1.1',
        version: '1.2.0',
        date: '2026-12-01T09:00:00+08:00',
        body: '新增导出为 zip',
        rawJson: release('1.2.0'),
      });

      const loads = host.loadCount;
      const seen = await host.eval<{ result: unknown; messages: Message[]; saveAsked: boolean }>(`
        // The command's answer and the save request travel separately: wait for both.
        for (let n = 0; n < 1200 && !(window.__saveAsked && window.__update.result); n++)
          await new Promise((r) => setTimeout(r, 50));
        return { ...window.__update, saveAsked: window.__saveAsked };`);
      expect(seen.result).toEqual({ ok: null });
      expect(seen.saveAsked).toBe(true);
      const events = channelEvents(seen.messages);
      expect(events[0]).toEqual({ event: 'Started', data: { contentLength: pkg.length } });
      expect(events.at(-1)).toEqual({ event: 'Finished' });
      const progress = events.slice(1, -1);
      expect(progress.length).toBeGreaterThan(0);
      for (const event of progress) expect(event).toEqual({ event: 'Progress', data: { chunkLength: expect.any(Number) } });
      expect(progress.reduce((sum, e) => sum + e.data!.chunkLength!, 0)).toBe(pkg.length);

      // Installed before the page was asked to save: the new bytes, executable, nothing else.
      expect(readFileSync(copy.program).equals(pkg)).toBe(true);
      expect(statSync(copy.program).mode & 0o777).toBe(0o755);
      expect(readdirSync(copy.dir)).toEqual(['yanzhou']);
      expect(requests).toEqual([`GET ${ENDPOINT}`, `GET ${PACKAGE}`]);

      // The same process, now running the new program, loads the page again.
      await host.nextLoad(loads);
      expect(statSync(`/proc/${host.pid}/exe`).size).toBe(pkg.length);
      expect(await host.eval(`return await window.__SHELL_INTERNALS__.invoke('plugin:app|version')`)).toBe('1.1.1');
    } finally {
      await host.stop();
      home.remove();
    }
  }, 120_000);

  it("through the page's Updater: a package sent without its length reports the bytes and no percentage, then 100", async () => {
    const home = isolatedHome();
    const copy = installedCopy();
    const host = await Host.start({ env: home.env, program: copy.program, services: services() });
    try {
      answerManifest = (res) => json(200, release('1.2.0'))(res);
      // Sent in two writes without a Content-Length, so the length is known only at the end.
      answerPackage = (res) => {
        res.writeHead(200, { 'Content-Type': 'application/octet-stream' });
        res.write(pkg.subarray(0, pkg.length >> 1), () => res.end(pkg.subarray(pkg.length >> 1)));
      };
      await host.eval(await pageModuleScript('shell/updater.ts', 'pageUpdater'));
      const loads = host.loadCount;
      // As above, the save request is held so that the old program's page can still report.
      const reports = await host.eval<[number | null, number, number | null][]>(`
        const realFetch = window.fetch;
        window.fetch = (url, init) =>
          String(url).endsWith(encodeURIComponent('plugin:app|exit_ready')) ? new Promise(() => {}) : realFetch(url, init);
        const reports = [];
        window.pageUpdater.Updater.start('', (...report) => reports.push(report));
        for (let n = 0; n < 1200 && reports.at(-1)?.[0] !== 100; n++) await new Promise((r) => setTimeout(r, 50));
        return reports;`);
      expect(reports[0]).toEqual([null, 0, null]);
      expect(reports.at(-1)).toEqual([100, pkg.length, null]);
      for (const [percent, received, total] of reports.slice(1, -1)) {
        expect([percent, total]).toEqual([null, null]);
        expect(received).toBeGreaterThan(0);
      }
      expect(reports.slice(1, -1).at(-1)?.[1]).toBe(pkg.length);
      // Installed and running: the page's restart request, or the host's own, started it.
      await host.nextLoad(loads);
      expect(readFileSync(copy.program).equals(pkg)).toBe(true);
    } finally {
      await host.stop();
      home.remove();
    }
  }, 120_000);
});
