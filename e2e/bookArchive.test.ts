// Book archives on the whole application with its real database: a book exported through the book
// service and imported back through the file chooser comes back whole, and archives that are broken
// or forged end in their toast with nothing created.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { constants, crc32, deflateRawSync } from 'node:zlib';
import { strToU8, zipSync } from 'fflate';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { appHarness } from './fixtures/app-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { storedData } from './support/storedData.ts';
import { craftZip, deflatedEntry, type CraftedEntry } from '../web/books/zipTesting.ts';

const harness = harnessPageForTests(appHarness, 'books', { reachesService: true });
let page: Page;
let files: string;

beforeAll(async () => {
  files = await mkdtemp(join(tmpdir(), 'book-archive-'));
});
afterAll(() => rm(files, { recursive: true, force: true }));
beforeEach(async () => {
  page = harness.page;
  await page.getByTestId('screen-BookShelf').waitFor();
});

interface BookTree {
  name: string;
  volumes: { name: string; chapters: [name: string, text: string, count: number][] }[];
}

/** Every shelf book with its live volumes and chapters in the order the writer sees them. */
const shelf = () =>
  page.evaluate(async (): Promise<BookTree[]> => {
    const { BookRepository, VolumeRepository, ChapterRepository, ContentRepository } = window.books.data;
    const books = [];
    for (const book of await BookRepository.findBooks()) {
      const volumes = [];
      for (const volume of await VolumeRepository.findVolumesByParentId(book.id)) {
        const chapters: [string, string, number][] = [];
        for (const chapter of await ChapterRepository.findChaptersByParentIds([volume.id])) {
          chapters.push([chapter.name, (await ContentRepository.findContentById(chapter.id))?.content ?? '', chapter.count]);
        }
        volumes.push({ name: volume.name, chapters });
      }
      books.push({ name: book.name, volumes });
    }
    return books;
  });

/** Imports the file as the writer does, through the chooser; resolves once `toast` shows. */
async function importFile(path: string, toast: string): Promise<void> {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.evaluate(() => window.books.BookService.importBook())]);
  await chooser.setFiles(path);
  await page.getByText(toast, { exact: true }).waitFor({ timeout: 30_000 });
}

it('exports a book and imports it back with the same names, texts and order', { timeout: 120_000 }, async () => {
  const bookId = await page.evaluate(async () => {
    const { BookRepository, VolumeRepository, ChapterRepository, saveChapterContent, DBManager } = window.books.data;
    const book = await BookRepository.saveBook({ name: '上下 🐉𠀀' });
    const first = await VolumeRepository.saveVolume({ name: '卷一 😀', parentId: book });
    const second = await VolumeRepository.saveVolume({ name: '𠀋卷', parentId: book });
    const chapter = async (volume: string, name: string, text?: string) => {
      const id = await ChapterRepository.saveChapter({ name, parentId: volume });
      if (text !== undefined) await saveChapterContent({ id, content: text });
      return id;
    };
    const crlf = await chapter(first, '𠮷章', '第一行\r\n第二行\r\n');
    const empty = await chapter(first, '空章');
    const later = await chapter(first, '后来 🌙', '月亮 🌙 升起');
    await chapter(second, '终', '完。');
    // Moved after creation: the writer now sees 后来, 𠮷章, 空章.
    await ChapterRepository.updateChaptersSort({ [later]: 0, [crlf]: 1, [empty]: 2 });
    await DBManager.flush();
    return book;
  });

  const [download] = await Promise.all([page.waitForEvent('download'), page.evaluate((id) => window.books.BookService.exportBook(id), bookId)]);
  await page.getByText('书籍导出成功！', { exact: true }).waitFor();
  expect(download.suggestedFilename()).toBe('上下 🐉𠀀.zip');
  const archive = join(files, 'round-trip.zip');
  await download.saveAs(archive);

  await importFile(archive, '书籍导入成功！');
  const [original, copy, ...more] = await shelf();
  expect(more).toEqual([]);
  expect(copy).toEqual(original);
  expect(copy.volumes).toEqual([
    {
      name: '卷一 😀',
      chapters: [
        ['后来 🌙', '月亮 🌙 升起', 4],
        ['𠮷章', '第一行\r\n第二行\r\n', 6],
        ['空章', '', 0],
      ],
    },
    { name: '𠀋卷', chapters: [['终', '完。', 1]] },
  ]);
});

describe('an archive that is not a book', () => {
  const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
  const path = (chapter: string, chapterId = id(3), volumeId = id(2)) => `坏书_(${id(1)})/卷_(${volumeId})/${chapter}_(${chapterId}).txt`;
  const text = strToU8('正文。'.repeat(2000));

  /** Offsets of the archive's central-directory records, in order. */
  function centralRecords(zip: Uint8Array): number[] {
    const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
    const count = view.getUint16(zip.length - 22 + 10, true);
    const offsets = [];
    for (let i = 0, at = view.getUint32(zip.length - 22 + 16, true); i < count; i++) {
      offsets.push(at);
      at += 46 + view.getUint16(at + 28, true) + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    }
    return offsets;
  }

  /** Writes `value` into the 32-bit field at `offset` of the entry's local and central records. */
  function withEntryField(zip: Uint8Array, entry: number, offset: { local: number; central: number }, value: number): Uint8Array {
    const copy = zip.slice();
    const view = new DataView(copy.buffer);
    const central = centralRecords(copy)[entry];
    view.setUint32(central + offset.central, value, true);
    view.setUint32(view.getUint32(central + 42, true) + offset.local, value, true);
    return copy;
  }
  const uncompressedSize = { local: 22, central: 24 };

  /** The second entry's data with one byte flipped. */
  function flippedByte(): Uint8Array {
    const zip = zipSync({ [path('甲', id(3))]: text, [path('乙', id(4))]: text });
    const view = new DataView(zip.buffer);
    const local = view.getUint32(centralRecords(zip)[1] + 42, true);
    zip[local + 30 + view.getUint16(local + 26, true) + 40] ^= 0x20;
    return zip;
  }

  /** Two entries under one path: the second's name is rewritten to the first's. */
  function duplicatePaths(): Uint8Array {
    const [first, second] = [path('甲', id(3)), path('乙', id(3))];
    const zip = zipSync({ [first]: text, [second]: strToU8('另一份') });
    const view = new DataView(zip.buffer);
    const central = centralRecords(zip)[1];
    const name = strToU8(first);
    zip.set(name, central + 46);
    zip.set(name, view.getUint32(central + 42, true) + 30);
    return zip;
  }

  const mib = 2 ** 20;
  /**
   * `count` chapters of `size` MiB of zeros each, deflated as zip bombs are, about 1 KiB a MiB, and
   * made in a moment: one MiB deflated up to a full flush, which forgets what came before, stands
   * for every MiB.
   */
  function zeros(count: number, size: number): Uint8Array {
    const zero = Buffer.alloc(mib);
    const oneMib = deflateRawSync(zero, { finishFlush: constants.Z_FULL_FLUSH });
    // The last block: empty, fixed codes.
    const data = Buffer.concat([...Array<Buffer>(size).fill(oneMib), Buffer.from([0x03, 0x00])]);
    let crc = 0;
    for (let n = 0; n < size; n++) crc = crc32(zero, crc);
    return craftZip(Array.from({ length: count }, (_, n) => ({ name: path(`炸${n}`, id(100 + n)), data, size: size * mib, crc })));
  }

  /** 65,546 empty chapters from a writer without 64-bit records: the end record's count says 10. */
  function wrappedCount(): Uint8Array {
    const empty = (n: number): CraftedEntry => ({ name: path(`第${n}章`, id(1000 + n)), data: new Uint8Array(), size: 0, crc: 0, method: 0 });
    return craftZip(Array.from({ length: 65_546 }, (_, n) => empty(n)));
  }

  /** "乱码" in GBK, without the UTF-8 flag, for a chapter name. */
  function gbkName(): Uint8Array {
    const [before, after] = path('@').split('@').map((part) => [...strToU8(part)]);
    return craftZip([{ ...deflatedEntry(new Uint8Array([...before, 0xc2, 0xd2, 0xc2, 0xeb, ...after]), text), utf8: false }]);
  }

  it.each([
    ['not a zip', () => strToU8('这不是压缩文件'), '文件解析失败！'],
    ['a single a.txt', () => zipSync({ 'a.txt': text }), '文件格式错误！'],
    ['a flipped byte in one entry', flippedByte, '文件已损坏，无法导入！'],
    // Both are refused by the sizes they declare, before anything is inflated.
    ['a zip bomb: half a megabyte declaring 500 MiB of zeros', () => zeros(1, 500), '文件过大，无法导入！'],
    ['a zip bomb of chapters within their bound: 17 of 16 MiB of zeros', () => zeros(17, 16), '文件过大，无法导入！'],
    ['65,546 entries whose count wrapped', wrappedCount, '文件中的条目过多，无法导入！'],
    ['a path climbing out of the book', () => zipSync({ [`../../${path('甲')}`]: text }), '文件格式错误！'],
    ['a chapter name that is not UTF-8', gbkName, '「����」不是 UTF-8 文本，无法导入！'],
    ['an understated size', () => withEntryField(zipSync({ [path('甲')]: text }), 0, uncompressedSize, 100), '文件已损坏，无法导入！'],
    ['a book id reused as a volume id', () => zipSync({ [path('甲', id(3), id(1))]: text }), '文件格式错误！'],
    ['duplicate paths', duplicatePaths, '文件格式错误！'],
    ['a non-UTF-8 entry', () => zipSync({ [path('乱码')]: new Uint8Array([0xd5, 0xfd, 0xce, 0xc4]) }), '「乱码」不是 UTF-8 文本，无法导入！'],
  ])('%s: says so and creates nothing', { timeout: 60_000 }, async (name, archive, toast) => {
    const before = await shelf();
    const file = join(files, `${name}.zip`);
    await writeFile(file, archive());
    // The refusal ends the import: it writes a book only once the whole archive has been read.
    await importFile(file, toast);
    expect(await shelf()).toEqual(before);
    expect(await storedData(page)).not.toContain('坏书');
  });
});

declare global {
  interface Window {
    books: typeof import('./fixtures/app-harness/harness.tsx').books;
  }
}
