// The frameless window keeps the system's shadow where the desktop can show one: under a
// compositing window manager the window draws, around its opaque content, a margin whose opacity
// fades from nothing at the window's edge up to the content — its shadow.
import { spawn, type ChildProcess } from 'node:child_process';
import { readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { command, hostForTests, isolatedHome, waitFor } from './support/host.ts';

/** The opacity of each pixel of one row of a window, from an XWD dump of it (32 bits a pixel, alpha in the top byte). */
async function opacityRow(xid: number, y: number): Promise<number[]> {
  const dump = join(tmpdir(), `yanzhou-shadow-${process.pid}.xwd`);
  try {
    await command('xwd', '-id', String(xid), '-silent', '-out', dump);
    const file = await readFile(dump);
    const field = (index: number) => file.readUInt32BE(index * 4);
    const [headerSize, width, byteOrder, bytesPerLine, colours] = [field(0), field(4), field(7), field(12), field(19)];
    expect(bytesPerLine).toBe(width * 4);
    const start = headerSize + colours * 12 + y * bytesPerLine;
    return Array.from({ length: width }, (_, x) =>
      (byteOrder === 0 ? file.readUInt32LE(start + x * 4) : file.readUInt32BE(start + x * 4)) >>> 24,
    );
  } finally {
    await rm(dump, { force: true });
  }
}

// The window manager keeps its settings in a home of its own.
const managerHome = isolatedHome();
let windowManager: ChildProcess;

beforeAll(async () => {
  windowManager = spawn('metacity', ['--compositor=xrender', '--replace'], { stdio: 'ignore', env: { ...process.env, ...managerHome.env } });
  // Whether the window draws its own shadow is settled when it is built: the manager comes first.
  await waitFor(
    async () => (await command('xprop', '-root', '_NET_SUPPORTED').catch(() => '')).includes('_GTK_FRAME_EXTENTS'),
    'the window manager supports _GTK_FRAME_EXTENTS',
  );
});
afterAll(() => {
  windowManager?.kill();
  managerHome.remove();
});
const running = hostForTests();

it('draws a shadow around the frameless window on a compositing desktop', async () => {
  const { host } = running;
  const { xid, height } = await host.geometry();
  const row = await opacityRow(xid, Math.round(height / 2));
  const contentLeft = row.indexOf(255);
  expect(contentLeft).toBeGreaterThan(5);
  const margin = row.slice(0, contentLeft);
  expect(margin[0]).toBe(0);
  expect(margin.at(-1)).toBeGreaterThan(48);
  // The shade deepens towards the content.
  expect(margin.every((opacity, x) => x === 0 || opacity >= margin[x - 1])).toBe(true);
  // Inside, the page keeps its full size.
  expect(await host.eval('return [innerWidth, innerHeight]')).toEqual([960, 720]);
});
