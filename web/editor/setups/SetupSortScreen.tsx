// Reordering one level of setups by drag: the categories of a book or the setups of a category
// (`SetupSort`), or the attributes of a setup (`AttributeSort`), in the drag list the other sort
// screens share, with its sort tip. A drop writes every new position in one write.
import { useEffect, useMemo } from 'react';
import { DragSortList } from '../../books/structure/DragSortList';
import { buildSortMap, SetupRepository } from '../../data';
import { Navigation } from '../../shell/navigation';

function SetupSortList({ parentId, testID }: { parentId: string; testID: string }) {
  const setups = SetupRepository.useSetupsByParentIds(useMemo(() => [parentId], [parentId]));
  return <DragSortList testID={testID} data={setups} onDragCompleted={(rows) => SetupRepository.updateSetupSort(buildSortMap(rows))} />;
}

export function SetupSortScreen() {
  const { parentId, title } = Navigation.useRoute().params as { parentId: string; title?: string };
  const navigation = Navigation.useNavigation();
  useEffect(() => navigation.setOptions({ title: title ?? '' }), [navigation, title]);
  return <SetupSortList parentId={parentId} testID="screen-SetupSort" />;
}

export function AttributeSortScreen() {
  const { parentId } = Navigation.useRoute().params as { parentId: string };
  return <SetupSortList parentId={parentId} testID="screen-AttributeSort" />;
}
