// Chapters that arrive with their texts (a book archive): many at once, in one write, so that a book
// of thousands of chapters is not thousands of transactions.
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import type { BackupModel, ChapterModel, ContentModel } from '../models';
import { findNextSort, normalizeName } from '../repositories/conventions';
import { Tables } from '../schema';
import { calculateWordCount } from '../wordCount';

export interface ChapterWithText {
  name: string;
  content: string;
}

/**
 * Creates the chapters last in the volume, in the given order, each with its word count, its text
 * and its first local backup, as a chapter that is created and then saved gets them. All in one
 * write: either every chapter of the call is stored or none is. Resolves to their ids.
 */
export function saveChaptersWithContent(volumeId: string, chapters: readonly ChapterWithText[]): Promise<string[]> {
  return DBManager.keepOpenWhile((database) =>
    database.write(async () => {
      let sort = await findNextSort(database.get<ChapterModel>(Tables.chapter), volumeId);
      const rows = chapters.flatMap(({ name, content }) => {
        const chapter = database.get<ChapterModel>(Tables.chapter).prepareCreate((row) => {
          row.name = normalizeName(name);
          row.parentId = volumeId;
          row.sort = sort++;
          row.count = calculateWordCount(content);
          row.status = RecordStatus.Normal;
        });
        const text = database.get<ContentModel>(Tables.content).prepareCreate((row) => {
          row._raw.id = chapter.id;
          row.content = content;
          row.status = RecordStatus.Normal;
        });
        // Backups stay on this device: stored as already synced, like every backup.
        const backup = database.get<BackupModel>(Tables.backup).prepareCreate((row) => {
          row.recordId = chapter.id;
          row.content = content;
          row._raw._status = 'synced';
        });
        return [chapter, text, backup];
      });
      await database.batch(rows);
      return rows.filter((_, at) => at % 3 === 0).map((row) => row.id);
    }, 'saveChaptersWithContent'),
  );
}
