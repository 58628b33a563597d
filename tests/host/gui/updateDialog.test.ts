// The whole update road in the real host against the stand-in service: the service announces the
// next version, whose package (the built program plus a few bytes, signed with the development
// key) a loopback server hands out. The new-version dialog shows the notes and the download's
// progress, and the program comes back as the new bytes with the open chapter's text saved; a
// package with one byte flipped gives the writer an error and the buttons back, and nothing changes.
import { chmodSync, copyFileSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startService } from '../../../devservice/server.mjs';
import { codeLogin } from '../../../devservice/testSupport';
import { Host, command, hostProgram, isolatedHome, xdotool } from './support/host.ts';
import { createAndOpenBook, storedData, until } from './support/shelf.ts';

const devKey = fileURLToPath(new URL('../../../devservice/updater/dev-signing.key', import.meta.url));
const notes = 'Export books as zip\nFaster start';
const work = mkdtempSync(join(tmpdir(), 'yanzhou-update-dialog-'));
let pkg: Buffer;
let signature: string;
let served: Buffer;
let packages: Server;
let service: Awaited<ReturnType<typeof startService>>;

/** The service's check answer, held until the test lets it through. */
function heldCheck() {
  let release: () => void = () => {};
  const answer = new Promise((resolve) => (release = () => resolve({ newVersion: true, message: notes, downloadUrl: 'https://example.invalid/yanzhou', forceUpdate: false })));
  return { answer, release };
}

/** A copy of the built program in a folder of its own, which an install replaces. */
function installedCopy() {
  const program = join(mkdtempSync(join(work, 'installed-')), 'yanzhou');
  copyFileSync(hostProgram, program);
  chmodSync(program, 0o755);
  return { program, original: readFileSync(program) };
}

const buttonNamed = (text: string) => `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === ${JSON.stringify(text)})`;
const dialog = `document.querySelector('[data-testid="dialog-NewVersion"]')`;

/** Opens a book on the fresh profile, types into its chapter, then lets the held update check answer. */
async function writeThenAnnounce(host: Host, text: string, check: ReturnType<typeof heldCheck>) {
  const { token } = await codeLogin(service, 'update@example.com');
  const { xid } = await createAndOpenBook(host, 'Update', token);
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`document.querySelector('[data-slate-editor]')?.focus(); return null;`);
  await xdotool('type', '--delay', '20', text);
  await until(host, `return document.querySelector('[data-slate-editor]')?.textContent.includes(${JSON.stringify(text)});`);
  check.release();
  await until(host, `return ${dialog}?.textContent.includes('更新说明:');`, 70_000);
  // Every label the update button shows from now on, in order, starting with the one it shows now.
  await host.eval(`
    window.__labels = [];
    const record = () => {
      const label = ${dialog}?.querySelectorAll('[role="button"]');
      const text = label && label[label.length - 1].textContent;
      if (text && window.__labels.at(-1) !== text) window.__labels.push(text);
    };
    record();
    new MutationObserver(record).observe(document.body, { subtree: true, childList: true, characterData: true });
    return null;`);
}

beforeAll(async () => {
  pkg = Buffer.concat([readFileSync(hostProgram), Buffer.from('\0yanzhou 1.2.0 update package\n')]);
  writeFileSync(join(work, 'package'), pkg);
  await command('minisign', '-S', '-s', devKey, '-m', join(work, 'package'), '-x', join(work, 'package.minisig'), '-t', 'yanzhou 1.2.0');
  signature = readFileSync(join(work, 'package.minisig'), 'utf8');
  packages = createServer((_req, res) => res.writeHead(200, { 'Content-Length': served.length }).end(served));
  await new Promise<void>((resolve) => packages.listen(0, '127.0.0.1', resolve));
  service = await startService({ print: () => {} });
  service.setUpdaterManifest({
    version: '1.2.0',
    pub_date: '2026-12-01T09:00:00+08:00',
    notes,
    url: `http://127.0.0.1:${(packages.address() as AddressInfo).port}/yanzhou`,
    signature,
  });
});
afterAll(async () => {
  await service?.stop();
  await new Promise((resolve) => packages?.close(resolve));
  rmSync(work, { recursive: true, force: true });
});

it('a package with a flipped byte: an error, the buttons back, the program unchanged', async () => {
  const home = isolatedHome();
  const copy = installedCopy();
  const check = heldCheck();
  service.setCheckUpdate(check.answer);
  const tampered = Buffer.from(pkg);
  tampered[tampered.length >> 1] ^= 0x20;
  served = tampered;
  const host = await Host.start({ env: home.env, program: copy.program, services: { apiBaseUrl: service.url } });
  try {
    await writeThenAnnounce(host, 'kept as it was', check);
    const loads = host.loadCount;
    await host.eval(`${buttonNamed('立即更新')}.click(); return null;`);
    await until(host, `return [...document.querySelectorAll('[data-testid="toast"]')].some((t) => t.textContent.includes('更新失败，请稍后再试！'));`, 60_000);
    await until(host, `return !!${buttonNamed('立即更新')} && !!${buttonNamed('暂不更新')};`);
    const labels = await host.eval<string[]>('return window.__labels;');
    expect(labels).toContain('0%');
    expect(labels.join(' ')).not.toMatch(/NaN|Infinity/);
    expect(readFileSync(copy.program).equals(copy.original)).toBe(true);
    expect(host.loadCount).toBe(loads);
  } finally {
    await host.stop();
    home.remove();
  }
}, 180_000);

it('the next version: the notes, the progress, and the new program running with the chapter saved', async () => {
  const home = isolatedHome();
  const copy = installedCopy();
  const check = heldCheck();
  service.setCheckUpdate(check.answer);
  served = pkg;
  const host = await Host.start({ env: home.env, program: copy.program, services: { apiBaseUrl: service.url } });
  try {
    await writeThenAnnounce(host, 'saved before the update', check);
    expect(await host.eval(`return ${dialog}.textContent;`)).toContain(notes);
    if (process.env.SCREENSHOT_DIR) await host.screenshot(`${process.env.SCREENSHOT_DIR}/host-new-version.png`);
    // The page saves, then answers the host's save request; that answer is held back, which keeps
    // this old page (for the host's save time-out) long enough to report what it showed.
    await host.eval(`
      const realFetch = window.fetch;
      window.fetch = (url, init) => {
        if (!String(url).endsWith(encodeURIComponent('plugin:app|exit_ready'))) return realFetch(url, init);
        window.__saveAsked = true;
        return new Promise(() => {});
      };
      return null;`);
    const loads = host.loadCount;
    await host.eval(`${buttonNamed('立即更新')}.click(); return null;`);
    // Read in the same look as the save request, which comes once the download has finished.
    const labels = await until<string[]>(host, 'return window.__saveAsked === true && window.__labels;', 90_000);
    // The page draws what has arrived by its next frame: on a busy machine several chunks, or the
    // whole package, may arrive between two frames, so the first percentage drawn need not be 0%.
    expect(labels[0]).toBe('立即更新');
    expect(labels.slice(1).every((label) => /^\d+%$/.test(label))).toBe(true);
    const percents = labels.slice(1).map((label) => Number.parseInt(label, 10));
    expect(percents).toEqual([...percents].sort((a, b) => a - b));
    expect(labels.at(-1)).toBe('100%');

    await host.nextLoad(loads);
    expect(statSync(`/proc/${host.pid}/exe`).size).toBe(pkg.length);
    expect(readFileSync(copy.program).equals(pkg)).toBe(true);
    await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
    const stored = await host.eval<string>(storedData);
    expect(stored).toContain('saved before the update');
  } finally {
    await host.stop();
    home.remove();
  }
}, 240_000);
