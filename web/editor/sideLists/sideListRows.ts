// The rows of the grouped side lists: a group row per volume or setup category, followed by its
// children only while the group is unfolded. The records arrive already in list order (reversed
// when the writer asked for it), so the rows keep that order.
import { useMemo } from 'react';
import { BookService } from '../../books/BookService';
import { useCategoriesWithSetups, useVolumesWithChapters } from '../../data';
import { UiKit, type ListItemData } from '../../design';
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

/** Children grouped by parent, each group in the order the children came in. */
export function childrenByParent<C extends Child>(children: readonly C[]): Map<string, C[]> {
  const groups = new Map<string, C[]>();
  for (const child of children) {
    const group = groups.get(child.parentId);
    if (group) group.push(child);
    else groups.set(child.parentId, [child]);
  }
  return groups;
}

/** Volumes with their chapter and word totals; the chapters of unfolded volumes below them. */
export function chapterListRows(
  volumes: readonly Named[],
  chapters: readonly CountedChapter[],
  unfoldedIds: readonly string[],
): ListItemData[] {
  const groups = childrenByParent(chapters);
  const rows: ListItemData[] = [];
  for (const volume of volumes) {
    const own = groups.get(volume.id) ?? [];
    const words = own.reduce((sum, chapter) => sum + chapter.count, 0);
    const unfold = unfoldedIds.includes(volume.id);
    rows.push({
      uuid: volume.id,
      name: volume.name,
      message: `${own.length}章${gap}${words}字`,
      section: true,
      unfold,
      action: UiKit.SortableList.Actions.more,
    });
    if (!unfold) continue;
    for (const chapter of own) {
      rows.push({
        uuid: chapter.id,
        name: chapter.name,
        message: `${Utils.formatDate(chapter.updatedAt)}${gap}${chapter.count}字`,
        action: UiKit.SortableList.Actions.more,
      });
    }
  }
  return rows;
}

/** The table of contents: volumes, each followed by its chapters while it is unfolded. */
export function switchChapterRows(volumes: readonly Named[], chapters: readonly Child[], unfoldedIds: readonly string[]): ListItemData[] {
  const groups = childrenByParent(chapters);
  const rows: ListItemData[] = [];
  for (const volume of volumes) {
    const unfold = unfoldedIds.includes(volume.id);
    rows.push({ uuid: volume.id, name: volume.name, section: true, unfold });
    if (unfold) for (const chapter of groups.get(volume.id) ?? []) rows.push({ uuid: chapter.id, name: chapter.name, section: false });
  }
  return rows;
}

/** Categories, each followed by its setups while it is unfolded. */
export function setupListRows(categories: readonly Named[], setups: readonly Child[], unfoldedIds: readonly string[]): ListItemData[] {
  const groups = childrenByParent(setups);
  const rows: ListItemData[] = [];
  for (const category of categories) {
    const unfold = unfoldedIds.includes(category.id);
    rows.push({ uuid: category.id, name: category.name, section: true, unfold });
    if (unfold) for (const setup of groups.get(category.id) ?? []) rows.push({ uuid: setup.id, name: setup.name, section: false });
  }
  return rows;
}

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
