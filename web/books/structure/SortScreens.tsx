// The outline, volume and chapter sort screens: each lists its records in stored order (never
// reversed) and stores a dropped order as positions 0, 1, 2 ... in one write.
import { useMemo } from 'react';
import { buildSortMap, ChapterRepository, OutlineRepository, VolumeRepository } from '../../data';
import { DragSortList } from './DragSortList';
import { useRouteParams } from './routeParams';

export function OutlineSortScreen() {
  const { bookId = '' } = useRouteParams<{ bookId: string }>();
  const outlines = OutlineRepository.useOutlinesByParentId(bookId);
  return <DragSortList testID="screen-OutlineSort" data={outlines} onDragCompleted={(rows) => OutlineRepository.updateOutlineSort(buildSortMap(rows))} />;
}

export function VolumeSortScreen() {
  const { bookId } = useRouteParams<{ bookId: string }>();
  const volumes = VolumeRepository.useVolumesByParentId(bookId);
  return <DragSortList testID="screen-VolumeSort" data={volumes} onDragCompleted={(rows) => VolumeRepository.updateVolumesSort(buildSortMap(rows))} />;
}

export function ChapterSortScreen() {
  const { volumeId } = useRouteParams<{ volumeId: string }>();
  const volumeIds = useMemo(() => (volumeId ? [volumeId] : undefined), [volumeId]);
  const chapters = ChapterRepository.useChaptersByParentIds(volumeIds);
  return <DragSortList testID="screen-ChapterSort" data={chapters} onDragCompleted={(rows) => ChapterRepository.updateChaptersSort(buildSortMap(rows))} />;
}
