import { strToU8, zipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { writeZip } from './zipWriter';

const noPause = async () => {};
const mtime = new Date(2026, 4, 17, 13, 45, 58).getTime();

describe('writing a zip', () => {
  it('writes the bytes the zip library writes with its defaults', async () => {
    const files = {
      'book_(1)/volume_(2)/chapter_(3).txt': strToU8('plain ASCII text '.repeat(50)),
      '长夜_(1)/上卷_(2)/𠀀🐉/章_(4).txt': strToU8('天色将明，他推开门。\r\n雪落无声。'),
      '长夜_(1)/上卷_(2)/空_(5).txt': new Uint8Array(),
    };
    const written = await writeZip(
      Object.entries(files).map(([name, data]) => ({ name, data })),
      noPause,
      mtime,
    );
    expect(written).toEqual(zipSync(files, { mtime }));
  });

  it('writes an empty archive for no entries', async () => {
    expect(await writeZip([], noPause, mtime)).toEqual(zipSync({}));
  });

  it('gives way between entries', async () => {
    let pauses = 0;
    const inputs = ['a', 'b', 'c'].map((name) => ({ name, data: strToU8(name) }));
    await writeZip(inputs, async () => void (pauses += 1), mtime);
    expect(pauses).toBe(3);
  });
});
