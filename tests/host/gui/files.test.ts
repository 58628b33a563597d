import { existsSync, mkdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Host, command, isolatedHome, sleep } from './support/host.ts';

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

  it('never replaces a file: a name already taken gets a number before its extension', async () => {
    expect(await host.eval(writeFile('第一卷_第一章.txt', '旧的'))).toBe('written');
    expect(await host.eval(writeFile('第一卷_第一章.txt', '新的内容'))).toBe('written');
    expect(readFileSync(join(downloads, '第一卷_第一章.txt'), 'utf8')).toBe('旧的');
    expect(readFileSync(join(downloads, '第一卷_第一章 (1).txt'), 'utf8')).toBe('新的内容');
  });

  it.each(['../escaped.txt', 'a/b.txt', '..', '', '.bashrc', '.hidden.txt', 'a\nb.txt', '\u202etxt.exe'])('refuses the name %j', async (name) => {
    expect(await host.eval(writeFile(name, 'x'))).toMatch(/^refused: /);
    expect(existsSync(join(home.home, 'escaped.txt'))).toBe(false);
    expect(existsSync(join(downloads, name))).toBe(name === '..' || name === '');
  });

  it('never writes through a link planted in the folder', async () => {
    mkdirSync(downloads, { recursive: true });
    const outside = join(home.home, 'outside.txt');
    writeFileSync(outside, 'keep');
    symlinkSync(outside, join(downloads, 'planted.txt'));
    expect(await host.eval(writeFile('planted.txt', 'new'))).toBe('written');
    expect(readFileSync(outside, 'utf8')).toBe('keep');
    expect(readFileSync(join(downloads, 'planted (1).txt'), 'utf8')).toBe('new');
  });

  it('is not held up by a FIFO of the same name, which nothing reads', async () => {
    mkdirSync(downloads, { recursive: true });
    await command('mkfifo', join(downloads, '书.zip'));
    const answer = await Promise.race([host.eval(writeFile('书.zip', 'zip')), sleep(10_000).then(() => 'no answer')]);
    expect(answer).toBe('written');
    expect(readFileSync(join(downloads, '书 (1).zip'), 'utf8')).toBe('zip');
    expect(await host.eval('return 1 + 1')).toBe(2);
  });
});
