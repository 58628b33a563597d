import '../foundation/testing/jsdom';
import { strToU8, unzipSync, zipSync } from 'fflate';
import { setGenerator } from '@nozbe/watermelondb/utils/common/randomId';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  BackupRepository,
  BookRepository,
  ChapterRepository,
  ContentRepository,
  saveBookWithFirstChapter,
  saveChapterContent,
  trashVolumeAndChapters,
  VolumeRepository,
} from '../data';
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { DBManager } from '../data';
import { openTestDatabase } from '../data/testing';
import { render, waitFor } from '../foundation/testing/render';
import { Toast } from '../design';
import { Files } from '../shell/files';
import { Router } from '../shell/router';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';
import { Utils } from '../shell/utils';
import { BookService } from './BookService';

// The app's data provider installs the same generator: archive paths carry 36-character ids.
beforeAll(() => setGenerator(Utils.uuid));

beforeEach(() => {
  openTestDatabase();
  localStorage.clear();
});
afterEach(removeFakeHost);

const toasts = () => ({
  success: vi.spyOn(Toast, 'success').mockImplementation(() => {}),
  error: vi.spyOn(Toast, 'error').mockImplementation(() => {}),
  info: vi.spyOn(Toast, 'info').mockImplementation(() => {}),
});

async function chapter(volumeId: string, name: string, content?: string) {
  const id = await ChapterRepository.saveChapter({ name, parentId: volumeId });
  if (content !== undefined) await saveChapterContent({ id, content });
  return id;
}

/** A book with two live volumes (one chapter without text), a trashed chapter and a trashed volume. */
async function writtenBook(name = '长夜') {
  const book = await BookRepository.saveBook({ name });
  const first = await VolumeRepository.saveVolume({ name: '上卷', parentId: book });
  const second = await VolumeRepository.saveVolume({ name: '下卷', parentId: book });
  const gone = await VolumeRepository.saveVolume({ name: '废卷', parentId: book });
  await chapter(first, '开端', '天色将明，他推开门。\n雪落无声。');
  await chapter(first, '空章');
  await ChapterRepository.trashChapterById(await chapter(first, '删掉的', '不该出现'));
  await chapter(second, '结局', 'The end 终');
  await chapter(gone, '废章', '也不该出现');
  await trashVolumeAndChapters(gone);
  return book;
}

/** The live tree of a book: volumes in order, each with its chapters' names, texts and counts. */
async function bookTree(bookId: string) {
  const volumes = await VolumeRepository.findVolumesByParentId(bookId);
  return Promise.all(
    volumes.map(async (volume) => ({
      volume: volume.name,
      chapters: await Promise.all(
        (await ChapterRepository.findChaptersByParentIds([volume.id])).map(async (row) => ({
          name: row.name,
          count: row.count,
          text: (await ContentRepository.findContentById(row.id))?.content ?? '',
        })),
      ),
    })),
  );
}

/** Rows of the tables an import writes, whatever their state. */
async function rowCounts(): Promise<Record<string, number>> {
  const tables = ['t_book', 't_volume', 't_chapter', 't_content', 't_backup'] as const;
  return Object.fromEntries(await Promise.all(tables.map(async (table) => [table, await DBManager.collections[table].query().fetchCount()])));
}

/** Exports the book and hands back the archive's bytes and file name. */
async function exportedArchive(bookId: string) {
  const save = vi.spyOn(Files, 'exportZipFile').mockResolvedValue();
  await BookService.exportBook(bookId);
  const [bytes, name] = save.mock.calls[0];
  return { bytes: bytes as Uint8Array, name };
}

/** Runs an import of `bytes` as if the writer had chosen the file; resolves at its closing toast. */
async function importArchive(bytes: Uint8Array) {
  const shown = toasts();
  vi.spyOn(Files, 'importZipFile').mockResolvedValue(bytes);
  BookService.importBook();
  await waitFor(() => expect(shown.success.mock.calls.length + shown.error.mock.calls.length).toBe(1));
  return shown;
}

describe('exporting and importing a book', () => {
  it('brings back the same book, volumes, chapters, texts and order as a new book', async () => {
    const book = await writtenBook();
    const { bytes, name } = await exportedArchive(book);
    expect(name).toBe('长夜');

    const shown = await importArchive(bytes);
    expect(shown.success).toHaveBeenCalledWith('书籍导入成功！');
    const books = await BookRepository.findBooks();
    expect(books.map((row) => row.name)).toEqual(['长夜', '长夜']);
    expect(books[1].id).not.toBe(book);
    expect(await bookTree(books[1].id)).toEqual(await bookTree(book));
    expect(await bookTree(books[1].id)).toEqual([
      {
        volume: '上卷',
        chapters: [
          { name: '开端', count: 12, text: '天色将明，他推开门。\n雪落无声。' },
          { name: '空章', count: 0, text: '' },
        ],
      },
      { volume: '下卷', chapters: [{ name: '结局', count: 1, text: 'The end 终' }] },
    ]);
  });

  it('brings back names with emoji and astral characters, and CRLF text, exactly, and a "/" in a name as "／"', async () => {
    const book = await BookRepository.saveBook({ name: '上/下 🐉' });
    const volume = await VolumeRepository.saveVolume({ name: '卷一 𠀋', parentId: book });
    await chapter(volume, '𠀀章 1', '第一行\r\n第二行');
    await chapter(volume, 'x/y', '也带回');
    const { bytes } = await exportedArchive(book);

    expect((await importArchive(bytes)).success).toHaveBeenCalledWith('书籍导入成功！');
    const books = await BookRepository.findBooks();
    expect(books.map((row) => row.name)).toEqual(['上/下 🐉', '上／下 🐉']);
    expect(await bookTree(books[1].id)).toEqual([
      {
        volume: '卷一 𠀋',
        chapters: [
          { name: '𠀀章 1', count: 6, text: '第一行\r\n第二行' },
          { name: 'x／y', count: 3, text: '也带回' },
        ],
      },
    ]);
  });

  it('keeps the order the writer sees after chapters were moved, and gives each chapter its first backup', async () => {
    const book = await BookRepository.saveBook({ name: '顺序' });
    const volume = await VolumeRepository.saveVolume({ name: '卷', parentId: book });
    const [a, b, c] = [await chapter(volume, '甲', '甲文'), await chapter(volume, '乙', '乙文'), await chapter(volume, '丙', '丙文')];
    await ChapterRepository.updateChaptersSort({ [c]: 0, [a]: 1, [b]: 2 });
    const { bytes } = await exportedArchive(book);

    await importArchive(bytes);
    const copy = (await BookRepository.findBooks())[1];
    const [copied] = await bookTree(copy.id);
    expect(copied.chapters.map((row) => row.name)).toEqual(['丙', '甲', '乙']);
    const [copiedVolume] = await VolumeRepository.findVolumesByParentId(copy.id);
    const chapters = await ChapterRepository.findChaptersByParentIds([copiedVolume.id]);
    const backups = await BackupRepository.findBackupsByRecordIds(chapters.map((row) => row.id));
    expect(backups.map((backup) => backup.content).sort()).toEqual(['丙文', '乙文', '甲文'].sort());
  });

  it('writes one entry per live chapter under book, volume and chapter segments', async () => {
    const book = await writtenBook();
    const { bytes } = await exportedArchive(book);
    const volumes = await VolumeRepository.findVolumesByParentId(book);
    const [opening, empty] = await ChapterRepository.findChaptersByParentId(volumes[0].id);
    const entries = unzipSync(bytes);
    expect(Object.keys(entries)).toHaveLength(3);
    expect(new TextDecoder().decode(entries[`长夜_(${book})/上卷_(${volumes[0].id})/开端_(${opening.id}).txt`])).toBe(
      '天色将明，他推开门。\n雪落无声。',
    );
    expect(entries[`长夜_(${book})/上卷_(${volumes[0].id})/空章_(${empty.id}).txt`]).toHaveLength(0);
  });

  it('writes an empty archive for a book without chapters and says it succeeded', async () => {
    const shown = toasts();
    const book = await BookRepository.saveBook({ name: '空书' });
    const { bytes } = await exportedArchive(book);
    expect(unzipSync(bytes)).toEqual({});
    expect(shown.success).toHaveBeenCalledWith('书籍导出成功！');
  });

  it.each([
    ['a/b', 'a_b.zip'],
    ['.隐藏', '隐藏.zip'],
    ['..', '未命名.zip'],
    ['卷\\一', '卷_一.zip'],
    // 255 bytes at most, cut between characters: 83 ideographs of 3 bytes, 62 emoji of 4
    ['长'.repeat(100), `${'长'.repeat(83)}.zip`],
    ['🐉'.repeat(70), `${'🐉'.repeat(62)}.zip`],
  ])('exports a book named %j into Downloads as %j into Downloads as %j', async (bookName, fileName) => {
    const shown = toasts();
    const host = installFakeHost();
    await BookService.exportBook(await BookRepository.saveBook({ name: bookName }));
    const [command, , options] = host.invoke.mock.calls[0];
    expect(command).toBe('plugin:fs|write_file');
    expect(decodeURIComponent(options!.headers!.path)).toBe(fileName);
    expect(shown.success).toHaveBeenCalledWith('书籍导出成功！');
  });

  it('says the export failed when the host refuses the write', async () => {
    const shown = toasts();
    installFakeHost(() => {
      throw 'disk full';
    });
    await BookService.exportBook(await writtenBook());
    expect(shown.error).toHaveBeenCalledWith('书籍导出失败！');
    expect(shown.success).not.toHaveBeenCalled();
  });
});

describe('import refusals', () => {
  const path = '书_(11111111-1111-4111-8111-111111111111)/卷_(22222222-2222-4222-8222-222222222222)/章_(33333333-3333-4333-8333-333333333333).txt';
  const good = zipSync({ [path]: strToU8('正文') });
  const badChecksum = good.slice();
  new DataView(badChecksum.buffer).setUint32(new DataView(good.buffer).getUint32(good.length - 6, true) + 16, 1, true);

  it.each([
    ['not a zip', strToU8('hello'), '文件解析失败！'],
    ['no chapter path', zipSync({ 'a.txt': strToU8('正文') }), '文件格式错误！'],
    ['a damaged entry', badChecksum, '文件已损坏，无法导入！'],
    ['text that is not UTF-8', zipSync({ [path]: new Uint8Array([0xd5, 0xfd, 0xce, 0xc4]) }), '「章」不是 UTF-8 文本，无法导入！'],
  ])('%s: shows its error and creates nothing', async (_, bytes, message) => {
    const shown = await importArchive(bytes);
    expect(shown.error).toHaveBeenCalledWith(message);
    expect(await BookRepository.findBooks()).toEqual([]);
  });

  it('keeps what was written before a failing write and says how far it got', async () => {
    const book = await writtenBook();
    const { bytes } = await exportedArchive(book);
    const save = VolumeRepository.saveVolume;
    vi.spyOn(VolumeRepository, 'saveVolume').mockImplementation(async (args) => {
      if (args.name === '下卷') throw new Error('write failed');
      return save(args);
    });
    const shown = await importArchive(bytes);
    expect(shown.error).toHaveBeenCalledWith('导入中断，已导入 2/3 个章节！');
    const copy = (await BookRepository.findBooks())[1];
    expect(await bookTree(copy.id)).toEqual([
      {
        volume: '上卷',
        chapters: [
          { name: '开端', count: 12, text: '天色将明，他推开门。\n雪落无声。' },
          { name: '空章', count: 0, text: '' },
        ],
      },
    ]);
  });

  // What the shelf shows must be what storage holds: a batch that could not be stored is taken back.
  it.each([
    ['the first batch', 1, '导入中断，已导入 0/3 个章节！', [], 0],
    [
      'the second batch',
      2,
      '导入中断，已导入 2/3 个章节！',
      [
        {
          volume: '上卷',
          chapters: [
            { name: '开端', count: 12, text: '天色将明，他推开门。\n雪落无声。' },
            { name: '空章', count: 0, text: '' },
          ],
        },
      ],
      1,
    ],
  ])('leaves nothing of %s when storage refuses it, and counts only what was stored', async (_, failing, message, copied, kept) => {
    const book = await writtenBook();
    const { bytes } = await exportedArchive(book);
    const before = await rowCounts();
    const flush = DBManager.flush;
    let flushes = 0;
    vi.spyOn(DBManager, 'flush').mockImplementation(() => (++flushes === failing ? Promise.reject(new Error('quota exceeded')) : flush()));
    const shown = await importArchive(bytes);
    expect(shown.error).toHaveBeenCalledWith(message);
    const [original, ...copies] = await BookRepository.findBooks();
    expect(original.id).toBe(book);
    expect(await Promise.all(copies.map((copy) => bookTree(copy.id)))).toEqual(copied.length > 0 ? [copied] : []);
    // Nor does any of it linger out of sight: the kept batch is one book, one volume and two
    // chapters, each with its text and first backup.
    const after = await rowCounts();
    expect(Object.fromEntries(Object.entries(after).map(([table, count]) => [table, count - before[table]]))).toEqual({
      t_book: kept,
      t_volume: kept,
      t_chapter: 2 * kept,
      t_content: 2 * kept,
      t_backup: 2 * kept,
    });
  });

  it('does nothing when the chosen file is refused', async () => {
    const shown = toasts();
    vi.spyOn(Files, 'importZipFile').mockRejectedValue(new Error('请选择一个 .zip 文件'));
    BookService.importBook();
    // A fixed time, only to show that the refused file leads to NO message and NO book.
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(shown.error).not.toHaveBeenCalled();
    expect(await BookRepository.findBooks()).toEqual([]);
  });
});

describe('chapters, new books and previews', () => {
  it.each([
    ['exportBook', () => BookService.exportBook('missing')],
    ['exportChapter', () => BookService.exportChapter('missing')],
    ['previewBook', () => BookService.previewBook('missing')],
  ])('%s of a missing record ends without a message', async (_, run) => {
    const shown = toasts();
    const host = installFakeHost();
    await expect(run()).resolves.toBeUndefined();
    expect([shown.success, shown.error, shown.info, host.invoke].map((spy) => spy.mock.calls)).toEqual([[], [], [], []]);
  });

  it('exports a chapter as "<volume>_<chapter>.txt" holding its text', async () => {
    const shown = toasts();
    const host = installFakeHost();
    const { chapterId } = await saveBookWithFirstChapter('书');
    await ContentRepository.saveContent({ id: chapterId, content: '第一章的正文' });
    await BookService.exportChapter(chapterId);
    const [, body, options] = host.invoke.mock.calls[0];
    expect(decodeURIComponent(options!.headers!.path)).toBe('第一卷_第一章.txt');
    expect(new TextDecoder().decode(body as Uint8Array)).toBe('第一章的正文');
    expect(shown.success).toHaveBeenCalledWith('章节导出成功！');
  });

  it('creates a blank-named book as "未命名" with its first volume unfolded in the editor list', async () => {
    await BookService.createNewBook('   ');
    const [book] = await BookRepository.findBooks();
    expect(book.name).toBe('未命名');
    const [volume] = await VolumeRepository.findVolumesByParentId(book.id);
    expect(volume.name).toBe('第一卷');
    expect((await ChapterRepository.findChaptersByParentId(volume.id)).map((row) => row.name)).toEqual(['第一章']);
    expect(JSON.parse(localStorage.getItem(`ambit\\unfold_volume_ids_storage_key_${book.id}`)!)).toEqual([volume.id]);
  });

  it('hands the grid the shelf’s live books in order, with "" for a missing cover', async () => {
    const first = await BookRepository.saveBook({ name: '甲', cover: 'https://example.invalid/a.png' });
    const second = await BookRepository.saveBook({ name: '乙' });
    await BookRepository.trashBookById(await BookRepository.saveBook({ name: '丙' }));
    let items: unknown;
    function Grid() {
      items = BookService.useGridBookData();
      return null;
    }
    render(
      <DatabaseProvider database={DBManager.database}>
        <Grid />
      </DatabaseProvider>,
    );
    await waitFor(() =>
      expect(items).toEqual([
        { uuid: first, name: '甲', url: 'https://example.invalid/a.png' },
        { uuid: second, name: '乙', url: '' },
      ]),
    );
  });

  it('previews the first chapter of the first volume that has one, or says there is none', async () => {
    const shown = toasts();
    const open = vi.spyOn(Router, 'openChapterPreview').mockImplementation(() => {});
    const book = await BookRepository.saveBook({ name: '书' });
    await BookService.previewBook(book);
    expect(shown.info).toHaveBeenCalledWith('当前书籍还没有章节哦～');
    await VolumeRepository.saveVolume({ name: '空卷', parentId: book });
    const second = await VolumeRepository.saveVolume({ name: '第二卷', parentId: book });
    const first = await chapter(second, '甲');
    await chapter(second, '乙');
    await BookService.previewBook(book);
    expect(open.mock.calls).toEqual([[{ chapterId: first }]]);
  });
});
