import { Q, type Database } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import type { ChapterModel } from '../models';
import { Tables } from '../schema';
import {
  findByIds,
  findEnd,
  findNeighbour,
  findNextName,
  findNextSort,
  findSafelyById,
  inOrder,
  live,
  normalizeName,
  setStatusById,
  setStatusByIds,
  setStatusByQuery,
  total,
  trashed,
  updateChanged,
  updateSorts,
  withIds,
  withParent,
  withParents,
  write,
} from './conventions';
import { copyRecords, firstCopy, isAbsent, observeQuery, useObserved, type RecordCopy } from './observe';

const chaptersQuery = (volumeIds: readonly string[], desc = false) =>
  DBManager.chapter.query(live, withParents(volumeIds), ...inOrder(desc));
const trashChaptersQuery = (volumeIds: readonly string[], desc = false) =>
  DBManager.chapter.query(trashed, withParents(volumeIds), ...inOrder(desc));
const latestEditedQuery = (volumeIds: readonly string[]) =>
  DBManager.chapter.query(live, withParents(volumeIds), Q.sortBy('updated_at', Q.desc), Q.take(1));

export interface SaveChapterArgs {
  parentId: string;
  name?: string;
  count?: number;
}

export const ChapterRepository = {
  findChapterById: (id: string) => DBManager.chapter.find(id),
  findChapterSafelyById: (id: string) => findSafelyById(DBManager.chapter, id),
  findChaptersByIds: (chapterIds: readonly string[]) => findByIds(DBManager.chapter, chapterIds),
  findChaptersByParentId: (volumeId: string) => DBManager.chapter.query(live, withParent(volumeId)).fetch(),
  findChaptersByParentIds: (volumeIds: readonly string[], desc = false) => chaptersQuery(volumeIds, desc).fetch(),
  findTrashChaptersByParentId: (volumeId: string) => DBManager.chapter.query(trashed, withParent(volumeId)).fetch(),
  findTrashChaptersByParentIds: (volumeIds: readonly string[], desc = false) => trashChaptersQuery(volumeIds, desc).fetch(),
  findTotalChaptersByParentIds: (volumeIds: readonly string[]) =>
    DBManager.chapter.query(total, withParents(volumeIds)).fetch(),
  findLatestEditedChapterByParentIds: (volumeIds: readonly string[]) => latestEditedQuery(volumeIds).fetch(),
  findChapterParentIdById: async (id: string) => (await DBManager.chapter.find(id)).parentId,
  findPreviousChapter: (id: string) => findNeighbour(DBManager.chapter, id, -1),
  findNextChapter: (id: string) => findNeighbour(DBManager.chapter, id, 1),
  findFirstChapterByParentId: (volumeId: string) => findEnd(DBManager.chapter, volumeId, 1),
  findLastChapterByParentId: (volumeId: string) => findEnd(DBManager.chapter, volumeId, -1),
  findChaptersWordCountByParentIds: async (volumeIds: readonly string[]) => {
    const chapters = await DBManager.chapter.query(live, withParents(volumeIds)).fetch();
    return chapters.reduce((sum, chapter) => sum + chapter.count, 0);
  },
  findNextChapterNameByParentId: (volumeId: string) => findNextName(DBManager.chapter, volumeId),

  /** Creates the chapter only; its content row comes with the first save or observation. */
  saveChapter: ({ parentId, name, count = 0 }: SaveChapterArgs): Promise<string> =>
    write(async () => {
      const sort = await findNextSort(DBManager.chapter, parentId);
      const chapter = await DBManager.chapter.create((row) => {
        row.name = normalizeName(name);
        row.parentId = parentId;
        row.sort = sort;
        row.count = count;
        row.status = RecordStatus.Normal;
      });
      return chapter.id;
    }),

  updateChapter: ({ id, name }: { id: string; name?: string }): Promise<void> =>
    write(async () => updateChanged<ChapterModel>(await DBManager.chapter.find(id), { name: normalizeName(name) })),

  updateChaptersSort: (sorts: Readonly<Record<string, number | undefined>>) => updateSorts(DBManager.chapter, sorts),

  /**
   * Moves the listed chapters, whatever their status, behind the volume's last live chapter. They
   * keep the order they had among themselves (their volumes' order, then their own), so chapters
   * gathered from several volumes arrive as the writer saw them and never interleave with the
   * chapters already there. Ids of other records are ignored.
   */
  updateChaptersParentIdByIds: (chapterIds: readonly string[], volumeId: string): Promise<void> =>
    write(async () => appendChapters(await findByIds(DBManager.chapter, chapterIds), volumeId)),

  /** Moves the live chapters of one volume to another; trashed ones stay. */
  updateChaptersParentIdByParentId: (fromVolumeId: string, toVolumeId: string): Promise<void> =>
    write(async () => moveChapters(await DBManager.chapter.query(live, withParent(fromVolumeId)).fetch(), toVolumeId)),

  /**
   * Writes the count even when it is unchanged: it follows a changed text, and the moved
   * `updated_at` is what makes this the latest edited chapter.
   */
  updateChapterCount: ({ id, count }: { id: string; count: number }, database: Database = DBManager.database): Promise<void> =>
    database.write(async () => {
      const chapter = await database.get<ChapterModel>(Tables.chapter).find(id);
      await chapter.update((row) => {
        row.count = count;
      });
    }),

  trashChapterById: (id: string) => setStatusById(DBManager.chapter, id, RecordStatus.Trash),
  trashChaptersByIds: (chapterIds: readonly string[]) => setStatusByIds(DBManager.chapter, chapterIds, RecordStatus.Trash),
  trashChaptersByParentId: (volumeId: string) =>
    setStatusByQuery(() => DBManager.chapter.query(live, withParent(volumeId)), RecordStatus.Trash),
  recoverChapterById: (id: string) => setStatusById(DBManager.chapter, id, RecordStatus.Normal),
  recoverChaptersByParentId: (volumeId: string) =>
    setStatusByQuery(() => DBManager.chapter.query(trashed, withParent(volumeId)), RecordStatus.Normal),
  deleteChapterById: (id: string) => setStatusById(DBManager.chapter, id, RecordStatus.Delete),
  deleteChaptersByIds: (chapterIds: readonly string[]) => setStatusByIds(DBManager.chapter, chapterIds, RecordStatus.Delete),

  observeLatestEditedChapterByParentIds: (volumeIds: readonly string[]) =>
    observeQuery(Tables.chapter, latestEditedQuery(volumeIds)),

  useChapterById: (id: string | undefined | null) =>
    useObserved(Tables.chapter, isAbsent(id) ? null : () => DBManager.chapter.query(withIds([id]), Q.take(1)), [id], firstCopy),
  useChaptersByParentIds: (volumeIds: readonly string[] | undefined | null, desc = false) =>
    useObserved(Tables.chapter, isAbsent(volumeIds) ? null : () => chaptersQuery(volumeIds, desc), [volumeIds, desc], copyRecords),
  useTrashChaptersByParentIds: (volumeIds: readonly string[] | undefined | null, desc = false) =>
    useObserved(Tables.chapter, isAbsent(volumeIds) ? null : () => trashChaptersQuery(volumeIds, desc), [volumeIds, desc], copyRecords),
  /** null while unknown (ids absent or no result yet); undefined when there is no live chapter. */
  useLatestEditedChapterByParentIds: (volumeIds: readonly string[] | undefined | null): RecordCopy<ChapterModel> | undefined | null => {
    const result = useObserved(
      Tables.chapter,
      isAbsent(volumeIds) ? null : () => latestEditedQuery(volumeIds),
      [volumeIds],
      (records) => ({ chapter: firstCopy(records) }),
    );
    return result === undefined ? null : result.chapter;
  },
};

const byOrder = (a: { sort: number; createdAt: Date }, b: { sort: number; createdAt: Date }) =>
  a.sort - b.sort || a.createdAt.getTime() - b.createdAt.getTime();

async function appendChapters(chapters: ChapterModel[], volumeId: string): Promise<void> {
  const moving = chapters.filter((chapter) => chapter.parentId !== volumeId);
  if (moving.length === 0) return;
  const volumes = await findByIds(DBManager.volume, [...new Set(moving.map((chapter) => chapter.parentId))]);
  const volumeRank = new Map([...volumes].sort(byOrder).map((volume, rank) => [volume.id, rank]));
  const rankOf = (chapter: ChapterModel) => volumeRank.get(chapter.parentId) ?? volumeRank.size;
  moving.sort((a, b) => rankOf(a) - rankOf(b) || byOrder(a, b));
  const first = await findNextSort(DBManager.chapter, volumeId);
  await DBManager.database.batch(
    moving.map((chapter, offset) =>
      chapter.prepareUpdate((row) => {
        row.parentId = volumeId;
        row.sort = first + offset;
      }),
    ),
  );
}

async function moveChapters(chapters: ChapterModel[], volumeId: string): Promise<void> {
  const moving = chapters.filter((chapter) => chapter.parentId !== volumeId);
  if (moving.length === 0) return;
  await DBManager.database.batch(
    moving.map((chapter) =>
      chapter.prepareUpdate((row) => {
        row.parentId = volumeId;
      }),
    ),
  );
}
