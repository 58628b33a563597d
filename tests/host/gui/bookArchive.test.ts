// A book exported through the real host lands in Downloads as a zip under a name the host accepts,
// and that file imports back as a second book with the same volumes, chapters and texts.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';
import { hostForTests, sleep } from './support/host.ts';
import { pageModuleScript } from './support/pageModule.ts';

describe('book archives in the desktop host', () => {
  const running = hostForTests();

  beforeAll(async () => {
    await running.host.eval(await pageModuleScript('../tests/host/gui/support/bookServicePage.ts', 'books'));
    await running.host.eval(`
      const { DBManager, setGenerator, Utils } = window.books;
      setGenerator(Utils.uuid);
      await DBManager.init('book-archive-test');
      // What the writer would read on screen.
      window.shownToasts = [];
      for (const type of ['success', 'error', 'info']) window.books.Toast[type] = (text) => window.shownToasts.push([type, text]);
      return null;`);
  }, 120_000);

  /** The toasts shown since the last call, once there is one. */
  async function toastsUntilOne(): Promise<[string, string][]> {
    for (const end = Date.now() + 30_000; Date.now() < end; ) {
      const shown = await running.host.eval<[string, string][]>('return window.shownToasts.splice(0);');
      if (shown.length > 0) return shown;
      await sleep(100);
    }
    return [];
  }

  /** Every live volume of every shelf book, with its chapters' names and texts. */
  const shelf = () =>
    running.host.eval<{ book: string; volumes: { name: string; chapters: [string, string][] }[] }[]>(`
      const { BookRepository, VolumeRepository, ChapterRepository, DBManager } = window.books;
      const result = [];
      for (const book of await BookRepository.findBooks()) {
        const volumes = [];
        for (const volume of await VolumeRepository.findVolumesByParentId(book.id)) {
          const chapters = [];
          for (const chapter of await ChapterRepository.findChaptersByParentId(volume.id)) {
            const content = await DBManager.content.find(chapter.id).then((row) => row.content, () => '');
            chapters.push([chapter.name, content]);
          }
          volumes.push({ name: volume.name, chapters });
        }
        result.push({ book: book.name, volumes });
      }
      return result;`);

  it('exports a book whose name the host would refuse as it stands into Downloads and imports that file back', async () => {
    await running.host.eval(`
      const { BookRepository, VolumeRepository, ChapterRepository, saveChapterContent } = window.books;
      const book = await BookRepository.saveBook({ name: '.长夜' });
      for (const [volumeName, chapters] of [['上卷', [['开端', '天色将明。\\n雪落无声。'], ['空章', '']]], ['下卷', [['结局', '终']]]]) {
        const volume = await VolumeRepository.saveVolume({ name: volumeName, parentId: book });
        for (const [name, content] of chapters) {
          const id = await ChapterRepository.saveChapter({ name, parentId: volume });
          await saveChapterContent({ id, content });
        }
      }
      await window.books.BookService.exportBook(book);
      return null;`);
    expect(await toastsUntilOne()).toEqual([['success', '书籍导出成功！']]);

    const downloads = join(running.home, 'Downloads');
    expect(readdirSync(downloads)).toEqual(['长夜.zip']);
    const bytes = [...readFileSync(join(downloads, '长夜.zip'))];

    // The writer picks that file in the file chooser.
    await running.host.eval(`
      window.books.Files.importZipFile = async () => new Uint8Array(${JSON.stringify(bytes)});
      window.books.BookService.importBook();
      return null;`);
    expect(await toastsUntilOne()).toEqual([['success', '书籍导入成功！']]);
    const books = await shelf();
    const original = {
      book: '.长夜',
      volumes: [
        { name: '上卷', chapters: [['开端', '天色将明。\n雪落无声。'], ['空章', '']] },
        { name: '下卷', chapters: [['结局', '终']] },
      ],
    };
    expect(books).toEqual([original, original]);
  });
});
