import { existsSync, mkdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, isolatedHome } from './support/host.ts';

// What the page's file export sends: the bytes as the body, the encoded name and the base
// folder in headers.
const writeFile = (name: string, text: string) => `
  return await window.__SHELL_INTERNALS__.invoke(
    'plugin:fs|write_file',
    new TextEncoder().encode(${JSON.stringify(text)}),
    { headers: { path: encodeURIComponent(${JSON.stringify(name)}), options: JSON.stringify({ baseDir: 7 }) } },
  ).then(() => 'written', (e) => 'refused: ' + e);`;

describe('writing files into Downloads', () => {
  const home = isolatedHome();
  const downloads = join(home.home, 'Downloads');
  let host: Host;

  beforeAll(async () => {
    host = await Host.start({ env: home.env });
  });
  afterAll(async () => {
    await host.stop();
    home.remove();
  });

  it('creates and then replaces a file directly in the folder', async () => {
    expect(await host.eval(writeFile('第一卷_第一章.txt', '旧的'))).toBe('written');
    expect(await host.eval(writeFile('第一卷_第一章.txt', '新的内容'))).toBe('written');
    expect(readFileSync(join(downloads, '第一卷_第一章.txt'), 'utf8')).toBe('新的内容');
  });

  it.each(['../escaped.txt', 'a/b.txt', '..', ''])('refuses the name "%s"', async (name) => {
    expect(await host.eval(writeFile(name, 'x'))).toMatch(/^refused: /);
    expect(existsSync(join(home.home, 'escaped.txt'))).toBe(false);
  });

  it('never writes through a link planted in the folder', async () => {
    mkdirSync(downloads, { recursive: true });
    const outside = join(home.home, 'outside.txt');
    writeFileSync(outside, 'keep');
    symlinkSync(outside, join(downloads, 'planted.txt'));
    expect(await host.eval(writeFile('planted.txt', 'overwritten'))).toMatch(/^refused: /);
    expect(readFileSync(outside, 'utf8')).toBe('keep');
  });
});
