import { beforeEach, describe, expect, it } from 'vitest';
import { act, renderHook } from '../foundation/testing/render';
import { BookSettings } from './bookSettings';

beforeEach(() => localStorage.clear());

describe('unfolded volume lists', () => {
  it('toggles one id in and out, keeping the others in order', () => {
    const list = renderHook(() => BookSettings.useUnfoldVolumeIds('b1'));
    expect(list.result.current).toEqual([]);
    act(() => {
      BookSettings.toggleUnfoldVolumeId('b1', 'v1');
      BookSettings.toggleUnfoldVolumeId('b1', 'v2');
      BookSettings.toggleUnfoldVolumeId('b1', 'v3');
      BookSettings.toggleUnfoldVolumeId('b1', 'v2');
    });
    expect(list.result.current).toEqual(['v1', 'v3']);
    expect(localStorage.getItem('ambit\\unfold_volume_ids_storage_key_b1')).toBe('["v1","v3"]');
  });

  it('keeps each scope and book apart', () => {
    const editor = renderHook(() => BookSettings.useUnfoldVolumeIds('b1'));
    const trash = renderHook(() => BookSettings.useUnfoldVolumeIds('b1', 'trash'));
    const otherBook = renderHook(() => BookSettings.useUnfoldVolumeIds('b2', 'trash'));
    act(() => BookSettings.toggleUnfoldVolumeId('b1', 'v1', 'trash'));
    expect([editor.result.current, trash.result.current, otherBook.result.current]).toEqual([[], ['v1'], []]);
    expect(localStorage.getItem('ambit\\unfold_volume_ids_storage_key_trash_b1')).toBe('["v1"]');
  });

  it('reads a damaged stored list as empty and replaces it on the next toggle', () => {
    localStorage.setItem('ambit\\unfold_volume_ids_storage_key_b1', '{"not":"a list"}');
    const list = renderHook(() => BookSettings.useUnfoldVolumeIds('b1'));
    expect(list.result.current).toEqual([]);
    act(() => BookSettings.toggleUnfoldVolumeId('b1', 'v1'));
    expect(list.result.current).toEqual(['v1']);
  });
});

describe('switches', () => {
  it.each([
    ['focus mode', 'editor_focus_mode_key', BookSettings.useEditorFocusMode, BookSettings.toggleEditorFocusMode, false],
    ['reverse order', 'book_chapter_reverse_storage_key', BookSettings.useIsBookChapterReverse, BookSettings.toggleIsBookChapterReverse, false],
    [
      'sensitive-word check',
      'auto_check_sensitive_words_key',
      BookSettings.useIsAutoCheckSensitiveWords,
      BookSettings.toggleIsAutoCheckSensitiveWords,
      true,
    ],
  ])('%s starts at its default and each toggle stores and shows the negation', (_, key, use, toggle, fallback) => {
    const first = renderHook(use);
    const second = renderHook(use);
    expect(first.result.current).toBe(fallback);
    act(toggle);
    expect([first.result.current, second.result.current]).toEqual([!fallback, !fallback]);
    expect(localStorage.getItem(`ambit\\${key}`)).toBe(String(!fallback));
    act(toggle);
    expect(first.result.current).toBe(fallback);
  });

  it('answers the reverse order and the word check now, without a hook', () => {
    expect([BookSettings.isBookChapterReverse(), BookSettings.isAutoCheckSensitiveWords()]).toEqual([false, true]);
    BookSettings.toggleIsBookChapterReverse();
    BookSettings.toggleIsAutoCheckSensitiveWords();
    expect([BookSettings.isBookChapterReverse(), BookSettings.isAutoCheckSensitiveWords()]).toEqual([true, false]);
  });

  it('hands out the sort tip as stored: undefined until closed, then false everywhere', () => {
    const first = renderHook(BookSettings.useShowBookSortTip);
    const second = renderHook(BookSettings.useShowBookSortTip);
    expect(first.result.current[0]).toBeUndefined();
    act(() => first.result.current[1](false));
    expect([first.result.current[0], second.result.current[0]]).toEqual([false, false]);
  });

  it('gives the preview its defaults and keeps what is chosen', () => {
    const color = renderHook(BookSettings.useBookPreviewBackgroundColor);
    const size = renderHook(BookSettings.useBookPreviewFontSize);
    expect([color.result.current[0], size.result.current[0]]).toEqual(['#E0EBE0', 16]);
    act(() => {
      color.result.current[1](BookSettings.backgroundColors[4]);
      size.result.current[1](BookSettings.fontSizes.at(-1)!);
    });
    expect([color.result.current[0], size.result.current[0]]).toEqual(['#E1E5EF', 20]);
  });
});
