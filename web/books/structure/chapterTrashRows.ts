// The chapter trash's rows: a row per volume that holds trashed chapters, with their number and
// words, followed by those chapters while the volume is unfolded. Chapters arrive in the writer's
// order (reversed when asked); volumes come in any order and are put in their list order here.
import { useMemo } from 'react';
import { useTrashVolumesWithChapters } from '../../data';
import { groupedRows, UiKit, wordsOf, type ListItemData } from '../../design';
import { Utils } from '../../shell/utils';
import { BookService } from '../BookService';

/** The chapter trash's own fold state, apart from the editor's chapter list. */
export const trashScope = 'trash';

const gap = '    ';

interface TrashVolume {
  id: string;
  name: string;
  sort: number;
  createdAt: Date | number;
}
interface TrashChapter {
  id: string;
  name: string;
  parentId: string;
  count: number;
  updatedAt: Date | number;
}

const time = (value: Date | number) => (typeof value === 'number' ? value : value.getTime());

export function chapterTrashRows(
  volumes: readonly TrashVolume[],
  chapters: readonly TrashChapter[],
  unfoldedIds: readonly string[],
): ListItemData[] {
  const ordered = [...volumes].sort((a, b) => a.sort - b.sort || time(a.createdAt) - time(b.createdAt));
  return groupedRows(ordered, chapters, unfoldedIds, {
    // Only volumes that hold trashed chapters show.
    section: (volume, own, unfold): ListItemData | undefined =>
      own.length === 0
        ? undefined
        : {
            uuid: volume.id,
            name: volume.name,
            message: `已删除：${own.length}章${gap}${wordsOf(own)}字`,
            section: true,
            unfold,
            action: UiKit.SortableList.Actions.more,
          },
    child: (chapter) => ({
      uuid: chapter.id,
      name: chapter.name,
      message: `删除时间：${Utils.formatDate(chapter.updatedAt)}${gap}${chapter.count}字`,
      section: false,
      action: UiKit.SortableList.Actions.more,
    }),
  });
}

/** The rows, or undefined until the chapters and their volumes have been read. */
export function useChapterTrashRows(bookId: string): ListItemData[] | undefined {
  const reverse = BookService.useIsBookChapterReverse();
  const { volumes, chapters } = useTrashVolumesWithChapters(bookId, reverse);
  const unfoldedIds = BookService.useUnfoldVolumeIds(bookId, trashScope);
  // The volumes are looked up once the chapters are known, so for a moment they can be missing.
  const volumesArrived = chapters !== undefined && (chapters.length === 0 || volumes.length > 0);
  return useMemo(
    () => (chapters && volumesArrived ? chapterTrashRows(volumes, chapters, unfoldedIds) : undefined),
    [volumes, chapters, unfoldedIds, volumesArrived],
  );
}
