// The rows of the grouped side lists: a group row per volume or setup category, followed by its
// children only while the group is unfolded. The records arrive already in list order (reversed
// when the writer asked for it), so the rows keep that order.
import { useMemo } from 'react';
import { BookService } from '../../books/BookService';
import { useCategoriesWithSetups, useVolumesWithChapters } from '../../data';
import { groupedRows, UiKit, wordsOf, type ListItemData } from '../../design';
import { Utils } from '../../shell/utils';
import { UnfoldType, useUnfoldCategoryIds } from './unfoldCategories';

interface Named {
  id: string;
  name: string;
}
interface Child extends Named {
  parentId: string;
}
interface CountedChapter extends Child {
  count: number;
  updatedAt: Date | number;
}

const gap = '    ';

/** Volumes with their chapter and word totals; the chapters of unfolded volumes below them. */
export function chapterListRows(
  volumes: readonly Named[],
  chapters: readonly CountedChapter[],
  unfoldedIds: readonly string[],
): ListItemData[] {
  return groupedRows(volumes, chapters, unfoldedIds, {
    section: (volume, own, unfold): ListItemData => ({
      uuid: volume.id,
      name: volume.name,
      message: `${own.length}章${gap}${wordsOf(own)}字`,
      section: true,
      unfold,
      action: UiKit.SortableList.Actions.more,
    }),
    child: (chapter) => ({
      uuid: chapter.id,
      name: chapter.name,
      message: `${Utils.formatDate(chapter.updatedAt)}${gap}${chapter.count}字`,
      action: UiKit.SortableList.Actions.more,
    }),
  });
}

/** Groups, each followed by its children while it is unfolded, by name alone. */
const namedRows = (groups: readonly Named[], children: readonly Child[], unfoldedIds: readonly string[]): ListItemData[] =>
  groupedRows(groups, children, unfoldedIds, {
    section: (group, _, unfold): ListItemData => ({ uuid: group.id, name: group.name, section: true, unfold }),
    child: (child) => ({ uuid: child.id, name: child.name, section: false }),
  });

/** The table of contents: volumes, each followed by its chapters while it is unfolded. */
export const switchChapterRows = namedRows;

/** Categories, each followed by its setups while it is unfolded. */
export const setupListRows = namedRows;

/** The setup rows, or undefined until both lists are read. */
export function useReduceSetupData(
  categories: readonly Named[] | undefined,
  setups: readonly Child[] | undefined,
  unfoldedIds: readonly string[],
): ListItemData[] | undefined {
  return useMemo(
    () => (categories && setups ? setupListRows(categories, setups, unfoldedIds) : undefined),
    [categories, setups, unfoldedIds],
  );
}

/** The chapter list's rows in the writer's order and fold state, or undefined while they are read. */
export function useChapterListRows(bookId: string): ListItemData[] | undefined {
  const reverse = BookService.useIsBookChapterReverse();
  const { volumes, chapters } = useVolumesWithChapters(bookId, reverse);
  const unfoldedIds = BookService.useUnfoldVolumeIds(bookId);
  return useMemo(
    () => (volumes && chapters ? chapterListRows(volumes, chapters, unfoldedIds) : undefined),
    [volumes, chapters, unfoldedIds],
  );
}

/** The fold state of the table of contents, kept apart from the side list's. */
export const switchChapterScope = 'switch_chapter';

/** The table of contents' rows in list order, or undefined while they are read. */
export function useSwitchChapterRows(bookId: string | undefined): ListItemData[] | undefined {
  const { volumes, chapters } = useVolumesWithChapters(bookId);
  const unfoldedIds = BookService.useUnfoldVolumeIds(bookId ?? '', switchChapterScope);
  return useMemo(
    () => (volumes && chapters ? switchChapterRows(volumes, chapters, unfoldedIds) : undefined),
    [volumes, chapters, unfoldedIds],
  );
}

/** The setup list's rows in the side list's fold state, or undefined while they are read. */
export function useSetupListRows(bookId: string): ListItemData[] | undefined {
  const { categories, setups } = useCategoriesWithSetups(bookId);
  return useReduceSetupData(categories, setups, useUnfoldCategoryIds(bookId, UnfoldType.Setup));
}
