import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { act, useRef, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { waitFor } from '../../foundation/testing/waiting';
import { DBManager } from '../dbManager';
import { openTestDatabase } from '../testing';
import { BackupRepository } from './backupRepository';
import { BookRepository } from './bookRepository';
import { ChapterRepository } from './chapterRepository';
import { ContentRepository } from './contentRepository';
import { VolumeRepository } from './volumeRepository';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: ReturnType<typeof createRoot>;
beforeEach(() => {
  openTestDatabase();
  container = document.createElement('div');
  root = createRoot(container);
});
afterEach(() => act(() => root.unmount()));

/** Renders `useValue` inside the provider of the open database; `result.current` is its latest value. */
async function renderHook<T>(useValue: () => T) {
  const result: { current?: T } = {};
  function Probe() {
    result.current = useValue();
    return null;
  }
  const render = async (node: ReactNode = <Probe />) =>
    act(async () => root.render(<DatabaseProvider database={DBManager.database}>{node}</DatabaseProvider>));
  await render();
  return { result, rerender: () => render() };
}

describe('repository hooks', () => {
  it('useBooks renders first with the books read before it, once; a read that comes later is not handed on', async () => {
    await BookRepository.saveBook({ name: '甲' });
    const firstRenders: (string[] | undefined)[] = [];
    function Reader() {
      const names = BookRepository.useBooks()?.map((book) => book.name);
      const rendered = useRef(false);
      if (!rendered.current) firstRenders.push(names);
      rendered.current = true;
      return null;
    }
    const mount = (key: number) =>
      act(async () => root.render(<DatabaseProvider database={DBManager.database}><Reader key={key} /></DatabaseProvider>));
    await BookRepository.prefetchBooks();
    await mount(1);
    // Read after a reader has mounted, it may be out of date by the time another one mounts.
    await BookRepository.prefetchBooks();
    await mount(2);
    expect(firstRenders).toEqual([['甲'], undefined]);
  });

  it('useChaptersByParentIds is undefined for absent ids and empty for an empty list', async () => {
    const none: string[] = [];
    const { result } = await renderHook(() => [ChapterRepository.useChaptersByParentIds(undefined), ChapterRepository.useChaptersByParentIds(none)]);
    // Both were asked for at once: by the time the empty list has come, a list for absent ids would have too.
    await waitFor(() => expect(result.current?.[1]).toEqual([]));
    expect(result.current?.[0]).toBeUndefined();
  });

  it('hands out copies: changing one changes nothing stored, and changes re-emit', async () => {
    const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: 'b' });
    const chapterId = await ChapterRepository.saveChapter({ parentId: volumeId, name: '第一章' });
    const ids = [volumeId];
    const { result } = await renderHook(() => ChapterRepository.useChaptersByParentIds(ids));
    const [copy] = await waitFor(() => {
      expect(result.current).toHaveLength(1);
      return result.current!;
    });
    copy.name = 'changed';
    expect((await ChapterRepository.findChapterById(chapterId)).name).toBe('第一章');
    await ChapterRepository.updateChapter({ id: chapterId, name: '新名' });
    await waitFor(() => expect(result.current?.map((chapter) => chapter.name)).toEqual(['新名']));
  });

  it('useLatestEditedChapterByParentIds is null while unknown and undefined when there is none', async () => {
    const ids = ['empty-volume'];
    const { result } = await renderHook(() => [
      ChapterRepository.useLatestEditedChapterByParentIds(undefined),
      ChapterRepository.useLatestEditedChapterByParentIds(ids),
    ]);
    // Both were asked for at once: by the time the empty volume's answer has come, an answer for
    // absent ids would have too.
    await waitFor(() => expect(result.current?.[1]).toBeUndefined());
    expect(result.current?.[0]).toBeNull();
  });

  it('observing a chapter without text creates its row with the empty text and one backup', async () => {
    const { result } = await renderHook(() => ContentRepository.useContentById('chapter-1'));
    await waitFor(async () => {
      expect(result.current?.content).toBe('');
      expect(await BackupRepository.findBackupsByRecordId('chapter-1')).toHaveLength(1);
    });
  });

  it('after a change of user the hooks show the new user\'s rows', async () => {
    await VolumeRepository.saveVolume({ name: '甲的卷', parentId: 'book' });
    const { result, rerender } = await renderHook(() => VolumeRepository.useVolumesByParentId('book'));
    await waitFor(() => expect(result.current?.map((volume) => volume.name)).toEqual(['甲的卷']));
    openTestDatabase();
    await VolumeRepository.saveVolume({ name: '乙的卷', parentId: 'book' });
    await rerender();
    await waitFor(() => expect(result.current?.map((volume) => volume.name)).toEqual(['乙的卷']));
  });
});
