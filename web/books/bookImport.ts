// Writes the chapters of a read archive as new records: every archived book and volume id gets a
// new record on its first appearance, and each chapter is created last in its volume with its text.
// Neighbouring chapters of one volume are written together, a batch at a time, and the page gets
// its turn and the data reaches storage between batches, so a long book neither freezes the page
// nor leaves one huge write to store at the end.
import { BookRepository, DBManager, VolumeRepository, saveChaptersWithContent } from '../data';
import type { ArchivedChapter } from './bookArchive';
import { pageTurns } from './pageTurns';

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

/** Characters of text in one batch: storing them takes the page a few tens of milliseconds. */
const batchText = 100_000;
const batchChapters = 50;

/** Runs of neighbouring chapters of one archived volume, each within the batch limits. */
function batches(chapters: readonly ArchivedChapter[]): ArchivedChapter[][] {
  const result: ArchivedChapter[][] = [];
  let current: ArchivedChapter[] = [];
  let text = 0;
  for (const chapter of chapters) {
    const full = current.length >= batchChapters || text + chapter.text.length > batchText;
    if (current.length > 0 && (full || current[0].volume.id !== chapter.volume.id)) {
      result.push(current);
      current = [];
      text = 0;
    }
    current.push(chapter);
    text += chapter.text.length;
  }
  if (current.length > 0) result.push(current);
  return result;
}

/** Creates the records in archive order; rejects with `ImportInterrupted`. */
export async function importArchivedChapters(chapters: readonly ArchivedChapter[]): Promise<void> {
  // One map serves books and volumes: a volume id met under two book ids is created once.
  const created = new Map<string, string>();
  const pause = pageTurns();
  let written = 0;
  try {
    for (const batch of batches(chapters)) {
      const { book, volume } = batch[0];
      if (!created.has(book.id)) created.set(book.id, await BookRepository.saveBook({ name: book.name }));
      if (!created.has(volume.id)) {
        created.set(volume.id, await VolumeRepository.saveVolume({ name: volume.name, parentId: created.get(book.id)! }));
      }
      await saveChaptersWithContent(
        created.get(volume.id)!,
        batch.map(({ chapter, text }) => ({ name: chapter.name, content: text })),
      );
      written += batch.length;
      await DBManager.flush();
      await pause();
    }
  } catch (error) {
    throw new ImportInterrupted(written, chapters.length, error);
  }
}
