// The list the volume, chapter, outline and setup sort screens share: the records by name under
// the sort tip, reordered by holding a row and dragging it. The screen stores the new order; the
// observed records then bring the stored order back into the list.
import { useMemo, useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { Assets, Toast, UiKit, type ListItemData } from '../../design';
import { FailureTexts } from '../../shell/dialogs/reported';
import { SortTipBar } from '../sort/SortTipBar';

export interface DragSortListProps {
  data: readonly { id: string; name: string }[] | undefined;
  /** Stores the reordered rows. */
  onDragCompleted: (rows: ListItemData[]) => Promise<unknown>;
  testID: string;
}

/** The rows with the one at `from` moved to `to`. */
export function moveRow<T>(rows: readonly T[], from: number, to: number): T[] {
  const next = [...rows];
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return next;
}

export function DragSortList({ data, onDragCompleted, testID }: DragSortListProps) {
  // A failed write hands the list fresh rows, so it shows the stored order again instead of the dropped one.
  const [failedWrites, setFailedWrites] = useState(0);
  const rows = useMemo(() => data?.map((record): ListItemData => ({ uuid: record.id, name: record.name })), [data, failedWrites]);

  const drop = (from: number, to: number) => {
    if (!rows) return;
    onDragCompleted(moveRow(rows, from, to)).catch(() => {
      Toast.error(FailureTexts.save);
      setFailedWrites((count) => count + 1);
    });
  };

  return (
    <View style={styles.column} testID={testID}>
      {rows?.length === 0 ? (
        <UiKit.Empty message="还没有数据哦~" />
      ) : (
        <>
          <SortTipBar />
          <UiKit.LargeList data={rows} listType={UiKit.SortableList.Types.sort} icons={Assets.listIcons} onDragCompleted={drop} />
        </>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  column: { flex: 1 },
});
