// The book's deleted setups, under the categories they belong to. A category folds open to show
// its deleted setups; a setup opens its read-only view.
import { StyleSheet, Text, View } from 'react-native';
import { ActionSheets } from '../../books/actions/actionSheets';
import { ContextMenus } from '../../books/actions/contextMenus';
import { useTrashCategoriesWithSetups } from '../../data';
import { UiKit, VirtualRows, type ListItemData } from '../../design';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { useReduceSetupData } from '../sideLists/sideListRows';
import { toggleUnfoldCategoryId, UnfoldType, useUnfoldCategoryIds } from '../sideLists/unfoldCategories';

function TrashRow({ row, bookId }: { row: ListItemData; bookId: string }) {
  const colors = UiKit.useThemeColors();
  return (
    <UiKit.ContextMenuPressable
      testID={`trash-setup-${row.uuid}`}
      style={[styles.row, { borderBottomColor: colors.border.primary }]}
      onPress={() => {
        if (row.section) toggleUnfoldCategoryId(bookId, row.uuid, UnfoldType.TrashSetup);
        else Router.openSetupTrashDetail({ setupId: row.uuid });
      }}
      onContextMenu={(x, y) =>
        row.section
          ? ContextMenus.showTrashSetupCategoryItemMenu({ x, y }, row.uuid)
          : ContextMenus.showTrashSetupItemMenu({ x, y }, row.uuid)
      }
    >
      <View style={styles.arrowCell}>
        <UiKit.Icon icon={row.unfold ? 'arrow_down' : 'arrow_right'} size={12} color={row.section ? colors.text.primary : 'transparent'} />
      </View>
      <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], styles.name, { color: colors.text.primary }]}>
        {row.name}
      </Text>
      <UiKit.IconButton
        icon="more_line"
        iconSize={16}
        containerColor="transparent"
        hoverEnabled
        onPress={() =>
          row.section ? ActionSheets.openTrashSetupCategoryMoreAction(row.uuid) : ActionSheets.openTrashSetupMoreAction(row.uuid)
        }
      />
    </UiKit.ContextMenuPressable>
  );
}

export function SetupTrashScreen() {
  const { bookId } = Navigation.useRoute().params as { bookId: string };
  const colors = UiKit.useThemeColors();
  const { categories, setups } = useTrashCategoriesWithSetups(bookId);
  const rows = useReduceSetupData(categories, setups, useUnfoldCategoryIds(bookId, UnfoldType.TrashSetup));

  return (
    <View testID="screen-SetupTrash" style={[styles.screen, { backgroundColor: colors.background.primary }]}>
      {rows?.length === 0 && <UiKit.Empty message="还没有已删除的设定哦~" />}
      {!!rows?.length && <VirtualRows data={rows} keyOf={(row) => row.uuid} renderRow={(row) => <TrashRow row={row} bookId={bookId} />} />}
    </View>
  );
}

const styles = StyleSheet.create({
  screen: { flex: 1 },
  row: { height: 60, flexDirection: 'row', alignItems: 'center', paddingRight: 6, borderBottomWidth: StyleSheet.hairlineWidth },
  arrowCell: { width: 44, alignItems: 'center', justifyContent: 'center' },
  name: { flex: 1, lineHeight: 20 },
});
