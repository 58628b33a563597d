// Chapters that arrive with their texts (a book archive): many at once, in one write, so that a book
// of thousands of chapters is not thousands of transactions; and taking back what such an import
// wrote when it could not be stored.
import { Q, type Model } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import type { BackupModel, BookModel, ChapterModel, ContentModel, VolumeModel } from '../models';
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

export interface ImportedRecords {
  bookIds: string[];
  volumeIds: string[];
  /** Their content rows and backups go with them. */
  chapterIds: string[];
}

/**
 * Removes records an import created and could not store, in one write. They go physically, as if
 * never written: they were never stored, so nothing about them may be synced or kept.
 */
export function removeImportedRecords({ bookIds, volumeIds, chapterIds }: ImportedRecords): Promise<void> {
  return DBManager.keepOpenWhile((database) =>
    database.write(async () => {
      const byIds = <M extends Model>(table: string, column: string, ids: readonly string[]) =>
        database.get<M>(table).query(Q.where(column, Q.oneOf([...ids]))).fetch();
      const rows: Model[] = [
        ...(await byIds<BackupModel>(Tables.backup, 'record_id', chapterIds)),
        ...(await byIds<ContentModel>(Tables.content, 'id', chapterIds)),
        ...(await byIds<ChapterModel>(Tables.chapter, 'id', chapterIds)),
        ...(await byIds<VolumeModel>(Tables.volume, 'id', volumeIds)),
        ...(await byIds<BookModel>(Tables.book, 'id', bookIds)),
      ];
      if (rows.length > 0) await database.batch(rows.map((row) => row.prepareDestroyPermanently()));
    }, 'removeImportedRecords'),
  );
}
