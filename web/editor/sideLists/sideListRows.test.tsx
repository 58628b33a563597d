import '../../foundation/testing/jsdom';
import { waitFor } from '../../foundation/testing/waiting';
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { BookService } from '../../books/BookService';
import { ChapterRepository, DBManager, saveBookWithFirstChapter, SetupRepository, VolumeRepository } from '../../data';
import { openTestDatabase } from '../../data/testing';
import { UiKit, type ListItemData } from '../../design';
import { useChapterListRows, useSetupListRows } from './sideListRows';
import { toggleUnfoldCategoryId, UnfoldType } from './unfoldCategories';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: ReturnType<typeof createRoot>;
beforeEach(() => {
  localStorage.clear();
  openTestDatabase();
  root = createRoot(document.createElement('div'));
});
afterEach(() => act(() => root.unmount()));

/** The rows the hook returns, once it has read them. */
async function rowsOf(useRows: () => ListItemData[] | undefined) {
  const result: { current?: ListItemData[] } = {};
  function Probe() {
    result.current = useRows();
    return null;
  }
  await act(async () => root.render(<DatabaseProvider database={DBManager.database}><Probe /></DatabaseProvider>));
  await waitFor(() => expect(result.current).toBeDefined());
  return result;
}

/** Two live volumes with live and trashed chapters, and a trashed volume with a live chapter. */
async function bookWithVolumes() {
  const { bookId, volumeId: first, chapterId: opening } = await saveBookWithFirstChapter('书');
  await ChapterRepository.updateChapterCount({ id: opening, count: 1200 });
  const second = await ChapterRepository.saveChapter({ parentId: first, name: '第二章', count: 800 });
  const trashedChapter = await ChapterRepository.saveChapter({ parentId: first, name: '废章', count: 50 });
  await ChapterRepository.trashChaptersByIds([trashedChapter]);
  const later = await VolumeRepository.saveVolume({ name: '第二卷', parentId: bookId });
  const third = await ChapterRepository.saveChapter({ parentId: later, name: '第三章', count: 10 });
  const trashedVolume = await VolumeRepository.saveVolume({ name: '废卷', parentId: bookId });
  await ChapterRepository.saveChapter({ parentId: trashedVolume, name: '废卷之章' });
  await VolumeRepository.trashVolumeById(trashedVolume);
  return { bookId, first, later, trashedVolume, opening, second, third };
}

const gap = '    ';

describe('chapter list rows', () => {
  type Book = Awaited<ReturnType<typeof bookWithVolumes>>;
  const cases: { name: string; reverse: boolean; unfold: (book: Book) => string[]; rows: (book: Book) => string[] }[] = [
    { name: 'all folded', reverse: false, unfold: () => [], rows: (b) => [b.first, b.later] },
    { name: 'first unfolded', reverse: false, unfold: (b) => [b.first], rows: (b) => [b.first, b.opening, b.second, b.later] },
    {
      name: 'both unfolded, reversed',
      reverse: true,
      unfold: (b) => [b.first, b.later],
      rows: (b) => [b.later, b.third, b.first, b.second, b.opening],
    },
    { name: 'a trashed volume stays out though unfolded', reverse: false, unfold: (b) => [b.trashedVolume, b.later], rows: (b) => [b.first, b.later, b.third] },
  ];

  it.each(cases)('lists volumes and the chapters of unfolded ones: $name', async ({ reverse, unfold, rows }) => {
    const book = await bookWithVolumes();
    if (reverse) BookService.toggleIsBookChapterReverse();
    for (const id of unfold(book)) BookService.toggleUnfoldVolumeId(book.bookId, id);
    const result = await rowsOf(() => useChapterListRows(book.bookId));
    expect(result.current?.map((row) => row.uuid)).toEqual(rows(book));
  });

  it("sums each volume's live chapters and words, and follows folding as it changes", async () => {
    const book = await bookWithVolumes();
    const result = await rowsOf(() => useChapterListRows(book.bookId));
    expect(result.current?.[0]).toMatchObject({ name: '第一卷', message: `2章${gap}2000字`, section: true, unfold: false });
    expect(result.current?.[1]).toMatchObject({ name: '第二卷', message: `1章${gap}10字` });

    await act(async () => BookService.toggleUnfoldVolumeId(book.bookId, book.first));
    await waitFor(() => expect(result.current?.[0]).toMatchObject({ unfold: true }));
    expect(result.current?.[1]).toMatchObject({ name: '第一章', action: UiKit.SortableList.Actions.more });
    expect(result.current?.[1].message).toMatch(new RegExp(`^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d${gap}1200字$`));

    await act(async () => BookService.toggleUnfoldVolumeId(book.bookId, book.first));
    await waitFor(() => expect(result.current?.map((row) => row.uuid)).toEqual([book.first, book.later]));
  });

  it('is empty for a book without live volumes', async () => {
    const { bookId, volumeId } = await saveBookWithFirstChapter('空书');
    await VolumeRepository.trashVolumeById(volumeId);
    expect((await rowsOf(() => useChapterListRows(bookId))).current).toEqual([]);
  });
});

describe('setup list rows', () => {
  async function bookWithSetups() {
    const { bookId } = await saveBookWithFirstChapter('书');
    const people = await SetupRepository.saveSetup({ parentId: bookId, name: '人物' });
    const hero = await SetupRepository.saveSetup({ parentId: people, name: '主角' });
    const gone = await SetupRepository.saveSetup({ parentId: people, name: '删掉的' });
    await SetupRepository.trashSetupById(gone);
    const places = await SetupRepository.saveSetup({ parentId: bookId, name: '地点' });
    const city = await SetupRepository.saveSetup({ parentId: places, name: '京城' });
    return { bookId, people, hero, places, city };
  }

  it('shows setups only under unfolded categories, and a second toggle folds again', async () => {
    const book = await bookWithSetups();
    const result = await rowsOf(() => useSetupListRows(book.bookId));
    expect(result.current).toEqual([
      { uuid: book.people, name: '人物', section: true, unfold: false },
      { uuid: book.places, name: '地点', section: true, unfold: false },
    ]);

    await act(async () => toggleUnfoldCategoryId(book.bookId, book.people));
    await waitFor(() => expect(result.current?.map((row) => row.uuid)).toEqual([book.people, book.hero, book.places]));
    expect(result.current?.[1]).toEqual({ uuid: book.hero, name: '主角', section: false });

    await act(async () => toggleUnfoldCategoryId(book.bookId, book.people));
    await waitFor(() => expect(result.current?.map((row) => row.uuid)).toEqual([book.people, book.places]));
  });

  it('keeps the trash fold state apart from the side list', async () => {
    const book = await bookWithSetups();
    toggleUnfoldCategoryId(book.bookId, book.places, UnfoldType.TrashSetup);
    const result = await rowsOf(() => useSetupListRows(book.bookId));
    expect(result.current?.map((row) => row.uuid)).toEqual([book.people, book.places]);
  });
});
