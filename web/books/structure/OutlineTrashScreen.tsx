// The outline recycle bin: trashed outlines as cards; a press shows one, a right click offers
// restoring or deleting it for good.
import { View, StyleSheet } from 'react-native';
import { OutlineRepository } from '../../data';
import { UiKit, VirtualRows } from '../../design';
import { OutlineItem } from '../../editor/sideLists/OutlineItem';
import { Router } from '../../shell/router';
import { useRouteParams } from './routeParams';

export function OutlineTrashScreen() {
  const { bookId = '' } = useRouteParams<{ bookId: string }>();
  const outlines = OutlineRepository.useTrashOutlinesByParentId(bookId);
  return (
    <View style={styles.fill} testID="screen-OutlineTrash">
      {outlines?.length === 0 ? (
        <UiKit.Empty message="还没有已删除的大纲哦~" />
      ) : (
        outlines && (
          <VirtualRows
            data={outlines}
            keyOf={(outline) => outline.id}
            renderRow={(outline) => <OutlineItem item={outline} onPress={() => Router.openOutlineTrashDetail({ outlineId: outline.id })} />}
          />
        )
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
