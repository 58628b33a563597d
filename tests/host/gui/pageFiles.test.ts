// The page's `Files` bridge against the real host: a save lands in the Downloads folder with the
// exact bytes, and the promise settles only once the file is there. The bridge is built from its
// source by the page's own pipeline and run in the host's page, so it talks to the real command
// bridge exactly as the app's bundle does.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { pageModuleScript } from './support/pageModule.ts';

describe('saving through Files in the desktop host', () => {
  const running = hostForTests();
  const downloads = () => join(running.home, 'Downloads');

  beforeAll(async () => {
    await running.host.eval(await pageModuleScript('shell/files.ts', 'pageFiles'));
  }, 60_000);

  /** Runs a save in the page; its outcome, and whether the file was there the moment it resolved. */
  async function save(call: string, fileName: string): Promise<string> {
    const outcome = await running.host.eval<string>(
      `return await window.pageFiles.Files.${call}.then(() => 'saved', (error) => 'refused: ' + error);`,
    );
    return outcome === 'saved' && !existsSync(join(downloads(), fileName)) ? 'saved before the file was written' : outcome;
  }

  it('writes a text export under its Chinese name with the exact UTF-8 bytes', async () => {
    const text = '第一章 风起\n\n　　“你好，世界。”——百分号 100% 与 emoji 🖋️\r\n';
    expect(await save(`exportTextFile(${JSON.stringify(text)}, '第一卷_第一章 风起')`, '第一卷_第一章 风起.txt')).toBe('saved');
    expect(readFileSync(join(downloads(), '第一卷_第一章 风起.txt'))).toEqual(Buffer.from(text, 'utf8'));
  });

  it('writes a zip export with every byte value intact', async () => {
    const bytes = Array.from({ length: 1024 }, (_, i) => (i * 7) % 256);
    expect(await save(`exportZipFile(new Uint8Array(${JSON.stringify(bytes)}), '我的书')`, '我的书.zip')).toBe('saved');
    expect([...readFileSync(join(downloads(), '我的书.zip'))]).toEqual(bytes);
  });

  it("rejects with the host's error when the name would leave the folder, and writes nothing", async () => {
    const before = existsSync(downloads()) ? readdirSync(downloads()) : [];
    expect(await save(`exportTextFile('x', '第一卷/第一章')`, '第一章.txt')).toMatch(/^refused: .+/);
    expect(existsSync(downloads()) ? readdirSync(downloads()) : []).toEqual(before);
  });
});
