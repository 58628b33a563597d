import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../../foundation/testing/waiting';
import { DBManager } from '../dbManager';
import { BookRepository } from '../repositories/bookRepository';
import { ChapterRepository } from '../repositories/chapterRepository';
import { VolumeRepository } from '../repositories/volumeRepository';
import { openTestDatabase } from '../testing';
import { saveBookWithFirstChapter } from './bookQueries';
import { prefetchLatestEditedChapter, useLatestEditedChapter, useTrashVolumesWithChapters } from './compoundHooks';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: ReturnType<typeof createRoot>;
let now = 1_700_000_000_000;
beforeEach(() => {
  openTestDatabase();
  vi.spyOn(Date, 'now').mockImplementation(() => (now += 10));
  root = createRoot(document.createElement('div'));
});
afterEach(() => act(() => root.unmount()));

async function renderHook<T>(useValue: () => T) {
  const result: { current?: T } = {};
  function Probe() {
    result.current = useValue();
    return null;
  }
  await act(async () => root.render(<DatabaseProvider database={DBManager.database}><Probe /></DatabaseProvider>));
  return result;
}

describe('compound hooks', () => {
  it('useLatestEditedChapter completes with no chapter when there are no books', async () => {
    const result = await renderHook(useLatestEditedChapter);
    await waitFor(() => expect(result.current).toMatchObject({ chapter: undefined, queryCompleted: true }));
  });

  it('useLatestEditedChapter follows the chapter changed last, with its volume and book', async () => {
    const first = await saveBookWithFirstChapter('甲');
    const second = await saveBookWithFirstChapter('乙');
    const result = await renderHook(useLatestEditedChapter);
    await waitFor(() => expect(result.current).toMatchObject({ chapter: { id: second.chapterId }, book: { name: '乙' }, queryCompleted: true }));
    await ChapterRepository.updateChapterCount({ id: first.chapterId, count: 3 });
    await waitFor(() =>
      expect(result.current).toMatchObject({ chapter: { id: first.chapterId }, volume: { id: first.volumeId }, book: { name: '甲' } }),
    );
  });

  it('useLatestEditedChapter answers in one step, with no render of a half-known answer in between', async () => {
    await saveBookWithFirstChapter('甲');
    const seen: boolean[] = [];
    const result = await renderHook(() => {
      const latest = useLatestEditedChapter();
      seen.push(latest.queryCompleted);
      return latest;
    });
    await waitFor(() => expect(result.current).toMatchObject({ book: { name: '甲' }, queryCompleted: true }));
    expect(seen).toEqual([false, true]);
  });

  it('useLatestEditedChapter renders first with the answer read before it', async () => {
    const { chapterId } = await saveBookWithFirstChapter('甲');
    await prefetchLatestEditedChapter();
    const seen: (string | undefined)[] = [];
    await renderHook(() => {
      const latest = useLatestEditedChapter();
      seen.push(latest.queryCompleted ? latest.chapter?.id : 'unknown');
      return latest;
    });
    expect(seen[0]).toBe(chapterId);
  });

  it('useLatestEditedChapter follows renames of its volume and book, and leaves a trashed book', async () => {
    const first = await saveBookWithFirstChapter('甲');
    const second = await saveBookWithFirstChapter('乙');
    const result = await renderHook(useLatestEditedChapter);
    await waitFor(() => expect(result.current).toMatchObject({ book: { id: second.bookId }, queryCompleted: true }));
    await VolumeRepository.updateVolume({ id: second.volumeId, name: '新卷' });
    await BookRepository.updateBook({ id: second.bookId, name: '新书' });
    await waitFor(() => expect(result.current).toMatchObject({ volume: { name: '新卷' }, book: { name: '新书' } }));
    await BookRepository.trashBookById(second.bookId);
    await waitFor(() =>
      expect(result.current).toMatchObject({ chapter: { id: first.chapterId }, volume: { id: first.volumeId }, book: { name: '甲' } }),
    );
  });

  it('useTrashVolumesWithChapters lists trashed chapters with their volumes of any status', async () => {
    const { bookId, volumeId, chapterId } = await saveBookWithFirstChapter('书');
    const trashedVolume = await VolumeRepository.saveVolume({ name: '第二卷', parentId: bookId });
    const inTrashedVolume = await ChapterRepository.saveChapter({ parentId: trashedVolume, name: '章' });
    await ChapterRepository.trashChaptersByIds([chapterId, inTrashedVolume]);
    await VolumeRepository.trashVolumeById(trashedVolume);
    const result = await renderHook(() => useTrashVolumesWithChapters(bookId));
    await waitFor(() => {
      expect(result.current?.chapters?.map((chapter) => chapter.id)).toEqual([chapterId, inTrashedVolume]);
      expect(result.current?.volumes.map((volume) => volume.id).sort()).toEqual([volumeId, trashedVolume].sort());
    });
    expect(await BookRepository.findBooksCount()).toBe(1);
  });
});
