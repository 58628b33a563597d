// Writes the chapters of a read archive as new records: every archived book and volume id gets a
// new record on its first appearance, and each chapter is created last in its volume with its text.
// Neighbouring chapters of one volume are written together, a batch at a time, and the page gets
// its turn and the data reaches storage between batches, so a long book neither freezes the page
// nor leaves one huge write to store at the end.
//
// A batch counts as imported only once storage holds it. A batch that cannot be written or stored
// is taken back out of the database, so the shelf never shows what the next start would not have:
// an interrupted import leaves the batches stored before it, and nothing of the failed one.
import { BookRepository, DBManager, removeImportedRecords, saveChaptersWithContent, VolumeRepository, type ImportedRecords } from '../data';
import type { ArchivedChapter } from './bookArchive';
import { pageTurns } from '../foundation/pageTurns';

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

/**
 * Writes one batch and stores it, noting in `unstored` every record it creates. `created` maps the
 * archived ids of books and volumes to their new records; one map serves both, so a volume id met
 * under two book ids is created once.
 */
async function storeBatch(batch: readonly ArchivedChapter[], created: Map<string, string>, unstored: ImportedRecords): Promise<void> {
  const { book, volume } = batch[0];
  if (!created.has(book.id)) {
    const bookId = await BookRepository.saveBook({ name: book.name });
    unstored.bookIds.push(bookId);
    created.set(book.id, bookId);
  }
  if (!created.has(volume.id)) {
    const volumeId = await VolumeRepository.saveVolume({ name: volume.name, parentId: created.get(book.id)! });
    unstored.volumeIds.push(volumeId);
    created.set(volume.id, volumeId);
  }
  const chapterIds = await saveChaptersWithContent(
    created.get(volume.id)!,
    batch.map(({ chapter, text }) => ({ name: chapter.name, content: text })),
  );
  unstored.chapterIds.push(...chapterIds);
  await DBManager.flush();
}

/** Takes the records of a batch that failed back out, and stores their absence; as far as it can. */
async function takeBack(unstored: ImportedRecords): Promise<void> {
  try {
    await removeImportedRecords(unstored);
    await DBManager.flush();
  } catch {
    // The import is reported as interrupted all the same; there is nothing more to try here.
  }
}

/** Creates the records in archive order; rejects with `ImportInterrupted`. */
export async function importArchivedChapters(chapters: readonly ArchivedChapter[]): Promise<void> {
  const created = new Map<string, string>();
  const pause = pageTurns();
  let written = 0;
  for (const batch of batches(chapters)) {
    const unstored: ImportedRecords = { bookIds: [], volumeIds: [], chapterIds: [] };
    try {
      await storeBatch(batch, created, unstored);
    } catch (error) {
      await takeBack(unstored);
      throw new ImportInterrupted(written, chapters.length, error);
    }
    written += batch.length;
    await pause();
  }
}
