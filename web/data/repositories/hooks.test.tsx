import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { act, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DBManager } from '../dbManager';
import { openTestDatabase } from '../testing';
import { BackupRepository } from './backupRepository';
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

/** Renders `useValue` inside the provider of the open database and returns its latest value. */
async function renderHook<T>(useValue: () => T) {
  const result: { current?: T } = {};
  function Probe() {
    result.current = useValue();
    return null;
  }
  const render = async (node: ReactNode = <Probe />) =>
    act(async () => root.render(<DatabaseProvider database={DBManager.database}>{node}</DatabaseProvider>));
  await render();
  const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 20)));
  await settle();
  return { result, rerender: async () => (await render(), await settle()), settle };
}

describe('repository hooks', () => {
  it.each([
    ['absent ids', undefined, undefined],
    ['an empty list', [] as string[], []],
  ])('useChaptersByParentIds of %s', async (_, ids, expected) => {
    const { result } = await renderHook(() => ChapterRepository.useChaptersByParentIds(ids));
    expect(result.current).toEqual(expected);
  });

  it('hands out copies: changing one changes nothing stored, and changes re-emit', async () => {
    const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: 'b' });
    const chapterId = await ChapterRepository.saveChapter({ parentId: volumeId, name: '第一章' });
    const ids = [volumeId];
    const { result, settle } = await renderHook(() => ChapterRepository.useChaptersByParentIds(ids));
    const [copy] = result.current!;
    copy.name = 'changed';
    expect((await ChapterRepository.findChapterById(chapterId)).name).toBe('第一章');
    await ChapterRepository.updateChapter({ id: chapterId, name: '新名' });
    await settle();
    expect(result.current?.map((chapter) => chapter.name)).toEqual(['新名']);
  });

  it('useLatestEditedChapterByParentIds is null while unknown and undefined when there is none', async () => {
    const { result: unknown } = await renderHook(() => ChapterRepository.useLatestEditedChapterByParentIds(undefined));
    expect(unknown.current).toBeNull();
    const ids = ['empty-volume'];
    const { result: none } = await renderHook(() => ChapterRepository.useLatestEditedChapterByParentIds(ids));
    expect(none.current).toBeUndefined();
  });

  it('observing a chapter without text creates its row with the empty text and one backup', async () => {
    const { result } = await renderHook(() => ContentRepository.useContentById('chapter-1'));
    expect(result.current?.content).toBe('');
    expect(await BackupRepository.findBackupsByRecordId('chapter-1')).toHaveLength(1);
  });

  it('after a change of user the hooks show the new user\'s rows', async () => {
    await VolumeRepository.saveVolume({ name: '甲的卷', parentId: 'book' });
    const { result, rerender } = await renderHook(() => VolumeRepository.useVolumesByParentId('book'));
    expect(result.current?.map((volume) => volume.name)).toEqual(['甲的卷']);
    openTestDatabase();
    await VolumeRepository.saveVolume({ name: '乙的卷', parentId: 'book' });
    await rerender();
    expect(result.current?.map((volume) => volume.name)).toEqual(['乙的卷']);
  });
});
