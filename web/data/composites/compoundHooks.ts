// Hooks that combine repository queries.
import type { Model } from '@nozbe/watermelondb';
import { useDatabase } from '@nozbe/watermelondb/react';
import { useEffect, useMemo, useState } from 'react';
import { firstValueFrom, map, switchMap, type Observable } from 'rxjs';
import { DBManager } from '../dbManager';
import { BookRepository } from '../repositories/bookRepository';
import { ChapterRepository } from '../repositories/chapterRepository';
import { ContentRepository } from '../repositories/contentRepository';
import type { BookModel, ChapterModel, VolumeModel } from '../models';
import { ids, inOrder, live, total, trashed, withParent, withParents } from '../repositories/conventions';
import { keepFirstAnswer, keepIfEqual, takeFirstAnswer } from '../repositories/firstAnswers';
import { copyRecord, copyRecords, isAbsent, useObserved, type RecordCopy } from '../repositories/observe';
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

export interface LatestEditedChapter {
  chapter?: RecordCopy<ChapterModel>;
  volume?: RecordCopy<VolumeModel>;
  book?: RecordCopy<BookModel>;
  /** True once the books, their volumes and the chapter lookup have answered. */
  queryCompleted: boolean;
}

/**
 * The live chapter edited last among the live volumes of the live books, with its volume and book.
 * Each query starts as soon as the one before it has answered rather than a render later, the
 * volume and book are taken from the lists already read, and the whole answers at once.
 */
function observeLatestEditedChapter(): Observable<LatestEditedChapter> {
  return BookRepository.observeBooks().pipe(
    switchMap((books) =>
      VolumeRepository.observeVolumesByParentIds(ids(books)).pipe(
        switchMap((volumes) =>
          ChapterRepository.observeLatestEditedChapterByParentIds(ids(volumes)).pipe(
            map(([chapter]) => {
              const volume = chapter && volumes.find((row) => row.id === chapter.parentId);
              const book = volume && books.find((row) => row.id === volume.parentId);
              return {
                chapter: chapter && copyRecord(chapter),
                volume: volume && copyRecord(volume),
                book: book && copyRecord(book),
                queryCompleted: true,
              };
            }),
          ),
        ),
      ),
    ),
  );
}

const NOT_YET_KNOWN: LatestEditedChapter = { queryCompleted: false };
const PREFETCHED_LATEST = 'latestEditedChapter';

/** Reads the last edited chapter for the first `useLatestEditedChapter` to render with. */
export async function prefetchLatestEditedChapter(): Promise<void> {
  const database = DBManager.database;
  keepFirstAnswer(database, PREFETCHED_LATEST, await firstValueFrom(observeLatestEditedChapter()));
}

export function useLatestEditedChapter(): LatestEditedChapter {
  const database = useDatabase();
  const [latest, setLatest] = useState(() => takeFirstAnswer<LatestEditedChapter>(database, PREFETCHED_LATEST) ?? NOT_YET_KNOWN);
  useEffect(() => {
    const subscription = observeLatestEditedChapter().subscribe((next) => setLatest(keepIfEqual(next)));
    return () => subscription.unsubscribe();
  }, [database]);
  return latest;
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
