// The table of contents and the chapter details sheets over the app's navigation container, on a
// test database, opened through the Router as the chapter preview and the chapter menu open them.
import { renderDialogStack } from '../../shell/testing/dialogStack';
import { act, waitFor } from '../../foundation/testing/render';
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import type { ComponentType } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BookService } from '../../books/BookService';
import { ChapterRepository, DBManager, saveBookWithFirstChapter, VolumeRepository } from '../../data';
import { openTestDatabase } from '../../data/testing';
import { KeyValueStore } from '../../foundation/keyValueStore';
import { Router } from '../../shell/router';
import { ChapterDetailsScreen } from './ChapterDetailsScreen';
import { SwitchChapterScreen } from './SwitchChapterScreen';

beforeEach(() => openTestDatabase());
afterEach(() => localStorage.clear());

const withDatabase = (Screen: ComponentType) =>
  function OnDatabase() {
    return (
      <DatabaseProvider database={DBManager.database}>
        <Screen />
      </DatabaseProvider>
    );
  };
const sheets = { SwitchChapter: withDatabase(SwitchChapterScreen), ChapterDetails: withDatabase(ChapterDetailsScreen) };

async function twoVolumes() {
  const { bookId, volumeId: first, chapterId: opening } = await saveBookWithFirstChapter('书');
  const second = await ChapterRepository.saveChapter({ parentId: first, name: '第二章' });
  const later = await VolumeRepository.saveVolume({ name: '第二卷', parentId: bookId });
  const third = await ChapterRepository.saveChapter({ parentId: later, name: '第三章' });
  return { bookId, first, later, opening, second, third };
}

/** The sheet's rows: name, and whether it is marked as the current one. */
function rowsOf(container: HTMLElement) {
  const sheet = container.querySelector('[data-testid="screen-SwitchChapter"]')!;
  return Array.from(sheet.querySelectorAll<HTMLElement>('[role="button"]'))
    .filter((row) => row.getAttribute('aria-selected') !== null)
    .map((row) => ({ row, name: row.textContent, current: row.getAttribute('aria-selected') === 'true' }));
}

describe('table of contents', () => {
  it('lists the volumes folded, unfolds in its own fold state and marks the given chapter once shown', async () => {
    const book = await twoVolumes();
    BookService.toggleUnfoldVolumeId(book.bookId, book.later);
    const stack = renderDialogStack({ sheets });
    await stack.open('SwitchChapter', () => Router.openSwitchChapter({ chapterId: book.second, onSelected: () => {} }));
    await waitFor(() => expect(rowsOf(stack.container).map(({ name }) => name)).toEqual(['第一卷', '第二卷']));

    act(() => rowsOf(stack.container)[0].row.click());
    await waitFor(() =>
      expect(rowsOf(stack.container).map(({ name, current }) => [name, current])).toEqual([
        ['第一卷', false],
        ['第一章', false],
        ['第二章', true],
        ['第二卷', false],
      ]),
    );
    // The side list beside the editor keeps its own fold state.
    expect(KeyValueStore.getObjectWithDefault(`unfold_volume_ids_storage_key_switch_chapter_${book.bookId}`, [])).toEqual([book.first]);
    expect(KeyValueStore.getObjectWithDefault(`unfold_volume_ids_storage_key_${book.bookId}`, [])).toEqual([book.later]);
  });

  it('hands a pressed chapter to the opener once, however often it is clicked', async () => {
    const book = await twoVolumes();
    BookService.toggleUnfoldVolumeId(book.bookId, book.later, 'switch_chapter');
    const onSelected = vi.fn(() => Router.goBackSafely(() => {}));
    const stack = renderDialogStack({ sheets });
    await stack.open('SwitchChapter', () => Router.openSwitchChapter({ chapterId: book.opening, onSelected }));
    const third = await waitFor(() => rowsOf(stack.container).find(({ name }) => name === '第三章')!.row);
    act(() => [1, 2].forEach(() => third.click()));
    await waitFor(() => expect(stack.routeNames()).toEqual(['Home', 'Screen']));
    // The sheet hands a chapter over as it is pressed: a second one would have come by now.
    expect(onSelected).toHaveBeenCalledOnce();
    expect(onSelected).toHaveBeenCalledWith(book.third);
    expect(stack.routeNames()).toEqual(['Home', 'Screen']);
  });
});

describe('chapter details', () => {
  it("shows the chapter's name, word count and times, and follows its edits", async () => {
    const { chapterId } = await saveBookWithFirstChapter('书');
    const stack = renderDialogStack({ sheets });
    await stack.open('ChapterDetails', () => Router.openChapterDetails({ chapterId }));
    const text = () => stack.container.querySelector('[data-testid="screen-ChapterDetails"]')!.textContent;
    const date = String.raw`\d{4}\.\d\d\.\d\d \d\d:\d\d`;
    await waitFor(() => expect(text()).toMatch(new RegExp(`^详细信息章节名称第一章字数统计0字创建时间${date}最新编辑${date}$`)));

    await act(() => ChapterRepository.updateChapterCount({ id: chapterId, count: 3000 }));
    await waitFor(() => expect(text()).toContain('字数统计3000字'));
  });
});
