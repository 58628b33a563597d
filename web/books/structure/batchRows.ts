// The batch screen's rules: which ids can be selected, how a press changes the selection, and the
// rows with their check boxes. A volume counts as selected exactly when all its chapters are; an
// empty volume can never be selected.
import { useMemo } from 'react';
import { useVolumesWithChapters } from '../../data';
import { childrenByParent, groupedRows, wordsOf, type ListItemData } from '../../design';
import { Utils } from '../../shell/utils';

const gap = '    ';

interface BatchVolume {
  id: string;
  name: string;
}
interface BatchChapter {
  id: string;
  name: string;
  parentId: string;
  count: number;
  updatedAt: Date | number;
}

export interface BatchRowData extends ListItemData {
  isSelected: boolean;
  /** The chapter ids of the row's volume. */
  uuids: string[];
  /** On chapter rows, their volume. */
  volumeId?: string;
}

/** Each volume's chapter ids, in the volumes' order. */
export type VolumeChapterIds = ReadonlyMap<string, readonly string[]>;

export function volumeChapterIds(volumes: readonly BatchVolume[], chapters: readonly BatchChapter[]): Map<string, string[]> {
  const groups = childrenByParent(chapters);
  return new Map(volumes.map((volume) => [volume.id, (groups.get(volume.id) ?? []).map((chapter) => chapter.id)]));
}

/** Every selectable id: each volume's chapters, then the volume itself when it has any. */
export function totalIds(groups: VolumeChapterIds): string[] {
  return [...groups].flatMap(([volumeId, chapterIds]) => (chapterIds.length > 0 ? [...chapterIds, volumeId] : []));
}

/** The raw selection without ids that have left the list, in list order. */
export function reduceSelection(raw: readonly string[], total: readonly string[]): string[] {
  const chosen = new Set(raw);
  return total.filter((id) => chosen.has(id));
}

export function isAllSelected(selection: readonly string[], total: readonly string[]): boolean {
  return total.length > 0 && selection.length === total.length;
}

/**
 * One id toggles; several are all added. Then the volume follows its chapters: selected exactly
 * when every one of them is.
 */
export function selectStep(selection: readonly string[], ids: readonly string[], chapterIds: readonly string[], volumeId: string): string[] {
  const result = new Set(selection);
  if (ids.length === 1) {
    if (result.has(ids[0])) result.delete(ids[0]);
    else result.add(ids[0]);
  } else {
    for (const id of ids) result.add(id);
  }
  if (chapterIds.every((id) => result.has(id))) result.add(volumeId);
  else result.delete(volumeId);
  return [...result];
}

/** A press on a volume's box: clears a selected volume with its chapters, otherwise selects them all. */
export function toggleVolume(selection: readonly string[], volumeId: string, chapterIds: readonly string[]): string[] {
  if (selection.includes(volumeId)) {
    const leaving = new Set([...chapterIds, volumeId]);
    return selection.filter((id) => !leaving.has(id));
  }
  return selectStep(selection, chapterIds, chapterIds, volumeId);
}

/**
 * What a batch trash may touch: the selected chapters, and a selected volume only while every one
 * of its chapters is selected. A chapter added to a selected volume after it was checked would
 * otherwise vanish with the volume without being in the trash itself.
 */
export function trashIds(selection: readonly string[], groups: VolumeChapterIds): string[] {
  const chosen = new Set(selection);
  return selection.filter((id) => {
    const chapterIds = groups.get(id);
    return chapterIds === undefined || (chapterIds.length > 0 && chapterIds.every((chapterId) => chosen.has(chapterId)));
  });
}

export function batchRows(
  volumes: readonly BatchVolume[],
  chapters: readonly BatchChapter[],
  unfoldedIds: readonly string[],
  raw: readonly string[],
): BatchRowData[] {
  const chosen = new Set(raw);
  // A volume's row and its chapters' rows share one list of the volume's chapter ids.
  const chapterIds = new Map<string, string[]>();
  return groupedRows(volumes, chapters, unfoldedIds, {
    section: (volume, own, unfold): BatchRowData => {
      const uuids = own.map((chapter) => chapter.id);
      chapterIds.set(volume.id, uuids);
      return { uuid: volume.id, name: volume.name, message: `${own.length}章${gap}${wordsOf(own)}字`, section: true, unfold, isSelected: chosen.has(volume.id), uuids };
    },
    child: (chapter, volume) => ({
      uuid: chapter.id,
      name: chapter.name,
      message: `${Utils.formatDate(chapter.updatedAt)}${gap}${chapter.count}字`,
      section: false,
      isSelected: chosen.has(chapter.id),
      uuids: chapterIds.get(volume.id)!,
      volumeId: volume.id,
    }),
  });
}

/** The rows and the selection derived from the observed volumes and chapters (undefined while read). */
export function useBatchRows(bookId: string, unfoldedIds: readonly string[], raw: readonly string[]) {
  const { volumes, chapters } = useVolumesWithChapters(bookId);
  const groups = useMemo(() => (volumes && chapters ? volumeChapterIds(volumes, chapters) : undefined), [volumes, chapters]);
  const total = useMemo(() => (groups ? totalIds(groups) : []), [groups]);
  const selection = useMemo(() => reduceSelection(raw, total), [raw, total]);
  const rows = useMemo(
    () => (volumes && chapters ? batchRows(volumes, chapters, unfoldedIds, raw) : undefined),
    [volumes, chapters, unfoldedIds, raw],
  );
  return { rows, groups, total, selection, isSelectedAll: isAllSelected(selection, total) };
}
