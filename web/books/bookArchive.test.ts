import { strToU8, zipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { readBookArchive, writeBookArchive, ArchiveRefusal } from './bookArchive';
import { craftZip, deflatedEntry, type CraftedEntry } from './zipTesting';

const ids = {
  book: '11111111-1111-4111-8111-111111111111',
  volume: '22222222-2222-4222-8222-222222222222',
  chapter: '33333333-3333-4333-8333-333333333333',
};
const chapterPath = (chapter = '第一章', chapterId = ids.chapter) =>
  `书_(${ids.book})/第一卷_(${ids.volume})/${chapter}_(${chapterId}).txt`;

/** Offset of the first central-directory record of a zip written by the library. */
const centralRecord = (zip: Uint8Array) => {
  const view = new DataView(zip.buffer, zip.byteOffset);
  return view.getUint32(zip.length - 22 + 16, true);
};

/** The archive with a 32-bit field of its first central-directory record replaced. */
function withCentralField(zip: Uint8Array, offset: number, value: number): Uint8Array {
  const copy = zip.slice();
  new DataView(copy.buffer).setUint32(centralRecord(copy) + offset, value, true);
  return copy;
}

const text = '这是一段正文。'.repeat(200);
const oneChapter = zipSync({ [chapterPath()]: strToU8(text) });
/** Text that barely compresses: its entry is too big to inflate in one unbounded call. */
const noise = Array.from({ length: 30_000 }, (_, i) => String.fromCharCode(0x4e00 + ((i * 7919) % 20_000))).join('');
const bigChapter = zipSync({ [chapterPath()]: strToU8(noise) });

const numberedId = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
/** `count` empty chapters, each under a path of its own. */
const emptyChapters = (count: number): CraftedEntry[] =>
  Array.from({ length: count }, (_, n) => ({ name: chapterPath(`第${n}章`, numberedId(n)), data: new Uint8Array(), size: 0, crc: 0, method: 0 }));
const mib = 1024 * 1024;
/** A chapter whose name is `name`'s bytes, `utf8` saying whether the archive claims UTF-8. */
const chapterNamed = (name: number[], utf8: boolean) => {
  const [before, after] = chapterPath('@').split('@').map((part) => [...new TextEncoder().encode(part)]);
  return craftZip([{ ...deflatedEntry(new Uint8Array([...before, ...name, ...after]), strToU8(text)), utf8 }]);
};
/** "乱码" in GBK: not UTF-8. */
const gbk = [0xc2, 0xd2, 0xc2, 0xeb];

async function refusal(bytes: Uint8Array): Promise<string> {
  try {
    await readBookArchive(bytes);
  } catch (error) {
    if (error instanceof ArchiveRefusal) return error.message;
    throw error;
  }
  throw new Error('the archive was accepted');
}

describe('reading an archive', () => {
  it('returns the chapters in archive order with their names, ids and texts, leaving other entries out', async () => {
    const second = '44444444-4444-4444-8444-44444444444A';
    const third = '77777777-7777-4777-8777-777777777777';
    const chapters = await readBookArchive(
      zipSync({
        'a.txt': strToU8('not a chapter'),
        [chapterPath('a_(x)', ids.chapter)]: strToU8(text),
        [`书_(${ids.book})/第一卷_(${ids.volume})/x/y_(${third}).txt`]: strToU8('a "/" in its name'),
        [`../../书_(${ids.book})/第一卷_(${ids.volume})/z_(${third}).txt`]: strToU8('out of the book'),
        [`书_(${ids.book})/第一卷_(${ids.volume})/多余_(${ids.volume})/z_(${third}).txt`]: strToU8('four segments'),
        [chapterPath('空', second)]: new Uint8Array(),
      }),
    );
    expect(chapters).toEqual([
      { book: { name: '书', id: ids.book }, volume: { name: '第一卷', id: ids.volume }, chapter: { name: 'a_(x)', id: ids.chapter }, text },
      { book: { name: '书', id: ids.book }, volume: { name: '第一卷', id: ids.volume }, chapter: { name: '空', id: second }, text: '' },
    ]);
  });

  it('reads back what it writes, entries deflated, in the order given', async () => {
    const files = [
      { path: chapterPath('乙', '55555555-5555-4555-8555-555555555555'), content: '乙的正文' },
      { path: chapterPath('甲', '66666666-6666-4666-8666-666666666666'), content: '' },
    ];
    const zip = await writeBookArchive(files);
    expect(new DataView(zip.buffer).getUint16(centralRecord(zip) + 10, true)).toBe(8);
    expect((await readBookArchive(zip)).map((chapter) => [chapter.chapter.name, chapter.text])).toEqual([
      ['乙', '乙的正文'],
      ['甲', ''],
    ]);
  });

  it.each([
    ['not a zip', () => strToU8('plain text, no archive'), '文件解析失败！'],
    ['a truncated zip', () => oneChapter.subarray(0, oneChapter.length - 30), '文件解析失败！'],
    ['a wrong checksum', () => withCentralField(oneChapter, 16, 0x12345678), '文件已损坏，无法导入！'],
    // The declared size is small, the data inflates to far more: refused, not inflated in full.
    ['an entry larger than it declares', () => withCentralField(oneChapter, 24, 100), '文件已损坏，无法导入！'],
    ['a large entry larger than it declares', () => withCentralField(bigChapter, 24, 100), '文件已损坏，无法导入！'],
    ['a large entry with a wrong checksum', () => withCentralField(bigChapter, 16, 1), '文件已损坏，无法导入！'],
    // Sizes are checked as declared, before anything is inflated.
    ['a chapter declaring more than 16 MiB', () => withCentralField(oneChapter, 24, 16 * mib + 1), '文件过大，无法导入！'],
    [
      'chapters declaring more than 256 MiB in all',
      () => craftZip(emptyChapters(17).map((entry) => ({ ...entry, size: 16 * mib }))),
      '文件过大，无法导入！',
    ],
    // A writer without 64-bit records wraps the 16-bit count: 65,546 entries say 10.
    ['65,546 entries whose count wrapped to 10', () => craftZip(emptyChapters(65_546)), '文件中的条目过多，无法导入！'],
    ['an end record counting fewer entries than its directory holds', () => craftZip(emptyChapters(3), { count: 2 }), '文件解析失败！'],
    [
      'an end record giving a directory that stops before its last entry',
      () => craftZip(emptyChapters(3), { directorySize: 2 * (46 + strToU8(chapterPath('第0章', numberedId(0))).length) }),
      '文件解析失败！',
    ],
    ['a chapter name that is not UTF-8, though flagged so', () => chapterNamed(gbk, true), '「����」不是 UTF-8 文本，无法导入！'],
    ['a chapter name in GBK, not flagged', () => chapterNamed(gbk, false), '「����」不是 UTF-8 文本，无法导入！'],
    [
      'a chapter that is not UTF-8',
      () => zipSync({ [chapterPath('乱码')]: new Uint8Array([0xb5, 0xda, 0xd2, 0xbb, 0xd5, 0xc2]) }),
      '「乱码」不是 UTF-8 文本，无法导入！',
    ],
    [
      'a book id that also names a volume',
      () => zipSync({ [`书_(${ids.book})/第一卷_(${ids.book})/第一章_(${ids.chapter}).txt`]: strToU8(text) }),
      '文件格式错误！',
    ],
    [
      'one chapter archived twice',
      () => zipSync({ [chapterPath('第一章')]: strToU8(text), [chapterPath('又一章')]: strToU8(text) }),
      '文件格式错误！',
    ],
  ])('refuses %s', async (_, archive, message) => {
    expect(await refusal(archive())).toBe(message);
  });

  it('reads a large entry inflated in steps', async () => {
    expect((await readBookArchive(bigChapter)).map((chapter) => chapter.text)).toEqual([noise]);
  });

  it('lets the page run while it reads a large archive', async () => {
    const many = zipSync(Object.fromEntries(Array.from({ length: 4000 }, (_, n) => [chapterPath(`第${n}章`, numberedId(n)), strToU8(text)])));
    let turns = 0;
    const timer = setInterval(() => (turns += 1), 0);
    try {
      expect(await readBookArchive(many)).toHaveLength(4000);
    } finally {
      clearInterval(timer);
    }
    expect(turns).toBeGreaterThan(0);
  });

  it('reads back a book of as many chapters as an export writes', { timeout: 60_000 }, async () => {
    const files = Array.from({ length: 65_535 }, (_, n) => ({ path: chapterPath(`第${n}章`, numberedId(n)), content: '' }));
    const chapters = await readBookArchive(await writeBookArchive(files));
    expect(chapters).toHaveLength(65_535);
    expect(chapters[65_534].chapter).toEqual({ name: '第65534章', id: numberedId(65_534) });
  });

  it('reads a chapter of 16 MiB, the most one may hold, its characters whole across the steps it is read in', async () => {
    const long = '长'.repeat((16 * mib - 1) / 3) + 'A';
    const [chapter] = await readBookArchive(craftZip([deflatedEntry(chapterPath(), strToU8(long))]));
    expect(chapter.text === long).toBe(true);
  });

  it('reads a UTF-8 name whose archive does not say it is UTF-8', async () => {
    const [chapter] = await readBookArchive(chapterNamed([...new TextEncoder().encode('第一章')], false));
    expect([chapter.book.name, chapter.chapter.name]).toEqual(['书', '第一章']);
  });
});
