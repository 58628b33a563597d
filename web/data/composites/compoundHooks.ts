// Hooks that combine two repository hooks. Their parts load independently.
import type { Model } from '@nozbe/watermelondb';
import { useMemo } from 'react';
import { DBManager } from '../dbManager';
import { BookRepository } from '../repositories/bookRepository';
import { ChapterRepository } from '../repositories/chapterRepository';
import { ContentRepository } from '../repositories/contentRepository';
import { inOrder, live, total, trashed, withParent, withParents } from '../repositories/conventions';
import { copyRecords, isAbsent, useObserved, type RecordCopy } from '../repositories/observe';
import { SetupRepository } from '../repositories/setupRepository';
import { VolumeRepository } from '../repositories/volumeRepository';
import { Tables } from '../schema';

/** Ids of the records, the same list object until the ids themselves change. */
function useIds<M extends Model>(records: RecordCopy<M>[] | undefined): string[] | undefined {
  const key = records?.map((record) => record.id).join(',');
  return useMemo(() => records?.map((record) => record.id), [key]);
}

/** The parents of the listed rows, each once, of any status; an empty list while the rows load. */
function useParentsOf<M extends Model>(rows: { parentId: string }[] | undefined, find: (ids: string[] | undefined) => RecordCopy<M>[] | undefined) {
  const key = [...new Set(rows?.map((row) => row.parentId) ?? [])].join(',');
  const parentIds = useMemo(() => (key ? key.split(',') : []), [key]);
  return find(parentIds) ?? [];
}

export function useLatestEditedChapter() {
  const bookIds = BookRepository.useBookIds();
  const volumeIds = VolumeRepository.useVolumeIdsByParentIds(bookIds);
  const stableVolumeIds = useMemo(() => volumeIds, [volumeIds?.join(',')]);
  const chapter = ChapterRepository.useLatestEditedChapterByParentIds(stableVolumeIds);
  const volume = VolumeRepository.useVolumeById(chapter?.parentId);
  const book = BookRepository.useBookById(volume?.parentId);
  const queryCompleted =
    bookIds !== undefined &&
    volumeIds !== undefined &&
    chapter !== null &&
    (chapter === undefined || (volume !== undefined && book !== undefined));
  return { chapter: chapter ?? undefined, volume, book, queryCompleted };
}

export function useChapterWithContent(chapterId: string | undefined | null) {
  return { chapter: ChapterRepository.useChapterById(chapterId), content: ContentRepository.useContentById(chapterId) };
}

export function useVolumesWithChapters(bookId: string | undefined | null, desc = false) {
  const volumes = VolumeRepository.useVolumesByParentId(bookId, desc);
  const chapters = ChapterRepository.useChaptersByParentIds(useIds(volumes), desc);
  return { volumes, chapters };
}

export function useTrashVolumesWithChapters(bookId: string | undefined | null, desc = false) {
  const volumeIds = useObserved(
    Tables.volume,
    isAbsent(bookId) ? null : () => DBManager.volume.query(total, withParent(bookId)),
    [bookId],
    (records) => records.map((record) => record.id),
  );
  const stableIds = useMemo(() => volumeIds, [volumeIds?.join(',')]);
  const chapters = ChapterRepository.useTrashChaptersByParentIds(stableIds, desc);
  const volumes = useParentsOf(chapters, VolumeRepository.useVolumesByIds);
  return { chapters, volumes };
}

export function useCategoriesWithSetups(bookId: string | undefined | null) {
  const categories = useObserved(
    Tables.setup,
    isAbsent(bookId) ? null : () => DBManager.setup.query(live, withParent(bookId), ...inOrder()),
    [bookId],
    copyRecords,
  );
  const setups = SetupRepository.useSetupsByParentIds(useIds(categories));
  return { categories, setups };
}

export function useTrashCategoriesWithSetups(bookId: string | undefined | null) {
  const categoryIds = useObserved(
    Tables.setup,
    isAbsent(bookId) ? null : () => DBManager.setup.query(total, withParent(bookId)),
    [bookId],
    (records) => records.map((record) => record.id),
  );
  const stableIds = useMemo(() => categoryIds, [categoryIds?.join(',')]);
  const setups = useObserved(
    Tables.setup,
    isAbsent(stableIds) ? null : () => DBManager.setup.query(trashed, withParents(stableIds), ...inOrder()),
    [stableIds],
    copyRecords,
  );
  const categories = useParentsOf(setups, SetupRepository.useSetupsByIds);
  return { setups, categories };
}
