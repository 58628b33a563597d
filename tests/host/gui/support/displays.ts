// The test files run side by side, and each worker has an X display of its own: the tests type
// into the focused window with xdotool, copy and paste through the display's clipboard, give their
// window the focus, and one of them runs a window manager on the display. Two hosts on one display
// would take each other's keys, focus and clipboard.
//
// This is the run's global setup: it starts one Xvfb for each worker before the first file and
// stops them after the last; workerDisplay.ts points each worker at its own.
import { spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { once } from 'node:events';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Readable } from 'node:stream';
import type { TestProject } from 'vitest/node';

declare module 'vitest' {
  export interface ProvidedContext {
    /** The display of each worker, by its pool id less one (":3"). */
    displays: string[];
    /** The authority file with the cookie the displays ask for. */
    xauthority: string;
  }
}

/**
 * An authority file of one cookie that holds for any display on this machine: each server picks
 * its own free number (-displayfd), so the numbers are not known when the file is written.
 */
function writeAuthority(file: string): void {
  const field = (bytes: Buffer) => Buffer.concat([Buffer.from([bytes.length >> 8, bytes.length & 0xff]), bytes]);
  const anyAddress = Buffer.from([0xff, 0xff]);
  const entry = [anyAddress, field(Buffer.alloc(0)), field(Buffer.alloc(0)), field(Buffer.from('MIT-MAGIC-COOKIE-1')), field(randomBytes(16))];
  writeFileSync(file, Buffer.concat(entry), { mode: 0o600 });
}

/** Starts an Xvfb as xvfb-run would, on a free display number; resolves once it accepts clients. */
async function startXvfb(authority: string): Promise<{ display: string; stop(): Promise<unknown> }> {
  const server = spawn('Xvfb', ['-displayfd', '3', '-auth', authority, '-nolisten', 'tcp', '-screen', '0', '1600x1200x24'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const exited = once(server, 'exit');
  let said = '';
  server.stderr!.on('data', (chunk) => (said += chunk));
  // The server writes its display number on the descriptor once it is ready.
  let number = '';
  for await (const chunk of server.stdio[3] as Readable) {
    number += chunk;
    if (number.includes('\n')) return { display: `:${number.trim()}`, stop: () => (server.kill(), exited) };
  }
  throw new Error(`Xvfb did not start: ${said.trim()}`);
}

export default async function startDisplays(project: TestProject) {
  const folder = mkdtempSync(join(tmpdir(), 'yanzhou-displays-'));
  const xauthority = join(folder, 'Xauthority');
  writeAuthority(xauthority);
  const servers: Array<Awaited<ReturnType<typeof startXvfb>>> = [];
  const stop = async () => {
    await Promise.all(servers.map((server) => server.stop()));
    rmSync(folder, { recursive: true, force: true });
  };
  try {
    while (servers.length < (project.config.maxWorkers || 1)) servers.push(await startXvfb(xauthority));
  } catch (error) {
    await stop();
    throw error;
  }
  project.provide('displays', servers.map((server) => server.display));
  project.provide('xauthority', xauthority);
  return stop;
}
