// Writes the chapters of a read archive as new records: every archived book and volume id gets a
// new record on its first appearance, and each chapter is created last in its volume with its text.
import { BookRepository, ChapterRepository, ContentRepository, VolumeRepository, calculateWordCount } from '../data';
import type { ArchivedChapter } from './bookArchive';

/** A write failed after `written` of `total` chapters were stored; those records stay. */
export class ImportInterrupted extends Error {
  constructor(
    readonly written: number,
    readonly total: number,
    readonly cause: unknown,
  ) {
    super(`import stopped after ${written} of ${total} chapters`);
  }
}

/** Creates the records, one write after another in archive order; throws `ImportInterrupted`. */
export async function importArchivedChapters(chapters: readonly ArchivedChapter[]): Promise<void> {
  // One map serves books and volumes: a volume id met under two book ids is created once.
  const created = new Map<string, string>();
  let written = 0;
  try {
    for (const { book, volume, chapter, text } of chapters) {
      if (!created.has(book.id)) created.set(book.id, await BookRepository.saveBook({ name: book.name }));
      if (!created.has(volume.id)) {
        created.set(volume.id, await VolumeRepository.saveVolume({ name: volume.name, parentId: created.get(book.id)! }));
      }
      const id = await ChapterRepository.saveChapter({
        name: chapter.name,
        parentId: created.get(volume.id)!,
        count: calculateWordCount(text),
      });
      await ContentRepository.saveContent({ id, content: text });
      written += 1;
    }
  } catch (error) {
    throw new ImportInterrupted(written, chapters.length, error);
  }
}
