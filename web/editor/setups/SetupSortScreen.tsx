// Reordering one level of setups by drag: the categories of a book or the setups of a category
// (`SetupSort`), or the attributes of a setup (`AttributeSort`). A drop writes every new position
// in one write.
import { arrayMove } from '@dnd-kit/sortable';
import { useEffect, useMemo } from 'react';
import { StyleSheet, View } from 'react-native';
import { buildSortMap, SetupRepository } from '../../data';
import { Assets, UiKit, type ListItemData } from '../../design';
import { runReported, FailureTexts } from '../../shell/dialogs/reported';
import { Navigation } from '../../shell/navigation';

function SetupSortList({ parentId, testID }: { parentId: string; testID: string }) {
  const colors = UiKit.useThemeColors();
  const setups = SetupRepository.useSetupsByParentIds(useMemo(() => [parentId], [parentId]));
  const rows = useMemo<ListItemData[] | undefined>(() => setups?.map((setup) => ({ uuid: setup.id, name: setup.name })), [setups]);

  return (
    <View testID={testID} style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      {rows?.length === 0 ? (
        <UiKit.Empty message="还没有数据哦~" />
      ) : (
        <UiKit.LargeList
          data={rows}
          listType={UiKit.SortableList.Types.sort}
          icons={Assets.listIcons}
          onDragCompleted={(from, to) => {
            if (!rows || from === to) return;
            void runReported(() => SetupRepository.updateSetupSort(buildSortMap(arrayMove(rows, from, to))), FailureTexts.save);
          }}
        />
      )}
    </View>
  );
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

const styles = StyleSheet.create({
  screen: { flex: 1 },
});
