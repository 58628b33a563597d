// Moving or trashing many chapters at once: the book's volumes with their chapters and check
// boxes, and the bar that acts on everything checked. Fold state and selection live only while the
// screen is open.
import { useLayoutEffect, useState } from 'react';
import { StyleSheet, View } from 'react-native';
import { ChapterRepository, VolumeRepository } from '../../data';
import { UiKit, VirtualRows } from '../../design';
import { Alerts } from '../../shell/dialogs/alerts';
import { FailureTexts, runReported } from '../../shell/dialogs/reported';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { InputDialogs } from '../actions/inputDialogs';
import { BatchActionBar } from './BatchActionBar';
import { BatchRow } from './BatchRow';
import { selectStep, toggleVolume, trashIds, useBatchRows, type BatchRowData } from './batchRows';
import { useRouteParams } from './routeParams';

const doneButton = () => <UiKit.HeaderTextButton text="完成" onPress={() => Router.goBack()} />;

/** Asks for the target volume and moves the chapters there; `chosen` runs as soon as one is picked. */
async function moveChapters(bookId: string, ids: readonly string[], chosen: () => void): Promise<void> {
  let volumes;
  try {
    volumes = await VolumeRepository.findVolumesByParentId(bookId);
  } catch {
    return;
  }
  InputDialogs.showChooseList({
    title: '移动到目标卷',
    data: volumes.map((volume) => volume.name),
    onSelectedIndex: (index) => {
      void runReported(() => ChapterRepository.updateChaptersParentIdByIds(ids, volumes[index].id), FailureTexts.move);
      chosen();
    },
  });
}

export function BatchOperationScreen() {
  const { bookId = '' } = useRouteParams<{ bookId: string }>();
  const navigation = Navigation.useNavigation();
  const [unfoldedIds, setUnfoldedIds] = useState<string[]>([]);
  const [raw, setRaw] = useState<string[]>([]);
  const { rows, groups, total, selection, isSelectedAll } = useBatchRows(bookId, unfoldedIds, raw);

  useLayoutEffect(() => {
    navigation.setOptions({ headerRight: doneButton, headerRightContainerStyle: { paddingRight: 0 } });
  }, [navigation]);

  const toggleFold = (volumeId: string) =>
    setUnfoldedIds((ids) => (ids.includes(volumeId) ? ids.filter((id) => id !== volumeId) : [...ids, volumeId]));
  const selectChapter = (row: BatchRowData) => setRaw(selectStep(selection, [row.uuid], row.uuids, row.volumeId ?? ''));
  const selectVolume = (row: BatchRowData) => setRaw(toggleVolume(selection, row.uuid, row.uuids));

  const act = (index: 0 | 1 | 2) => {
    if (index === 0) setRaw(isSelectedAll ? [] : total);
    else if (index === 1) void moveChapters(bookId, selection, () => setRaw([]));
    else if (groups) Alerts.showTrashChapters(trashIds(selection, groups));
  };

  return (
    <View style={styles.fill} testID="screen-BatchOperation">
      <View style={styles.fill}>
        {rows && (
          <VirtualRows
            data={rows}
            keyOf={(row) => row.uuid}
            renderRow={(row) => (
              <BatchRow
                item={row}
                isSelected={row.isSelected}
                onPress={() => (row.section ? toggleFold(row.uuid) : selectChapter(row))}
                onSelect={() => (row.section ? selectVolume(row) : selectChapter(row))}
              />
            )}
          />
        )}
      </View>
      <BatchActionBar disabled={selection.length === 0} isSelectedAll={isSelectedAll} onPress={act} />
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
