import { describe, expect, it } from 'vitest';
import { safeFileName } from './fileName';

describe('safeFileName', () => {
  // A line break or a direction control would make Downloads show a name other than the file's
  // ("\u202Etxt.exe" reads as "exe.txt"); the host refuses such names, so they are replaced here.
  it.each([
    ['第一\n章', '第一_章'],
    ['a\r\nb', 'a__b'],
    ['a\u0085b\u2028c\u2029d', 'a_b_c_d'],
    ['\u202Etxt.exe', '_txt.exe'],
    ['a\u202A\u202B\u202C\u202Db', 'a____b'],
    ['a\u2066\u2067\u2068\u2069b', 'a____b'],
    ['a\u200E\u200F\u061Cb', 'a___b'],
    ['a\u00A0b 第一章', 'a\u00A0b 第一章'],
  ])('writes %j as %j', (name, safe) => {
    expect(safeFileName(name)).toBe(safe);
  });
});
