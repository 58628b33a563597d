// The "设定" tab: setup categories as folders, the setups of unfolded ones below them.
import { StyleSheet, Text, View } from 'react-native';
import { ActionSheets } from '../../books/actions/actionSheets';
import { ContextMenus } from '../../books/actions/contextMenus';
import { InputDialogs } from '../../books/actions/inputDialogs';
import { UiKit, VirtualRows, type ListItemData } from '../../design';
import { Router } from '../../shell/router';
import { useSetupListRows } from './sideListRows';
import { toggleUnfoldCategoryId, UnfoldType } from './unfoldCategories';

function SetupRow({ row, bookId }: { row: ListItemData; bookId: string }) {
  const colors = UiKit.useThemeColors();
  const tint = row.unfold ? colors.semantic.brand : colors.text.primary;
  return (
    <UiKit.ContextMenuPressable
      testID={`setup-${row.uuid}`}
      style={styles.row}
      onPress={() => {
        if (row.section) toggleUnfoldCategoryId(bookId, row.uuid, UnfoldType.Setup);
        else Router.openSetupDetail({ id: row.uuid });
      }}
      onContextMenu={(x, y) =>
        row.section ? ContextMenus.showSetupCategoryItemMenu({ x, y }, row.uuid) : ContextMenus.showSetupItemMenu({ x, y }, row.uuid)
      }
    >
      <View style={styles.iconCell}>
        {row.section && <UiKit.Icon icon={row.unfold ? 'folder-open' : 'folder'} size={20} color={tint} />}
      </View>
      {!row.section && <UiKit.Icon icon="brand-unity" size={18} color={colors.text.primary} />}
      <Text numberOfLines={1} style={[UiKit.textStyles['font13-medium'], styles.name, { color: tint }]}>
        {row.name}
      </Text>
      <UiKit.IconButton
        icon="more_line"
        iconSize={16}
        containerColor="transparent"
        hoverEnabled
        onPress={() => (row.section ? ActionSheets.openSetupCategoryMoreAction(row.uuid) : ActionSheets.openSetupMoreAction(row.uuid))}
      />
    </UiKit.ContextMenuPressable>
  );
}

export function SetupList() {
  const { bookId = '' } = Router.useEditorRoute();
  const rows = useSetupListRows(bookId);

  if (!rows) return null;
  if (rows.length === 0) {
    return (
      <UiKit.Empty message="还没有设定哦~" buttonText="新建设定分类" onPress={() => InputDialogs.showCreateSetupCategory(bookId)} />
    );
  }
  return <VirtualRows data={rows} keyOf={(row) => row.uuid} paddingVertical={8} renderRow={(row) => <SetupRow row={row} bookId={bookId} />} />;
}

const styles = StyleSheet.create({
  row: { height: 40, flexDirection: 'row', alignItems: 'center', paddingLeft: 16, marginRight: 6 },
  iconCell: { width: 25 },
  name: { flex: 1, marginLeft: 6 },
});
