// The action sheet: rows of large icon buttons and "取消". A pressed item closes the sheet first
// and runs its action once the sheet has been popped, so a dialog the action opens stacks on the
// screen below, not on the closing sheet.
import { Pressable, ScrollView, StyleSheet, Text, View, type ViewStyle } from 'react-native';
import { UiKit } from '../../design';
import { Navigation } from '../navigation';
import type { ActionSheetItem, MoreActionParams } from './actionSheetItem';
import { BottomSheetFrame } from './BottomSheetFrame';
import { useDialogAction } from './dialogAction';

const defaultIconSize = 28;

function ActionCell({ item, onPress, style }: { item: ActionSheetItem; onPress: () => void; style: ViewStyle }) {
  const colors = UiKit.useThemeColors();
  const iconColor = item.iconColor ?? (item.danger ? colors.semantic.error : colors.text.primary);
  return (
    <Pressable accessibilityRole="button" onPress={onPress} style={[styles.cell, style]}>
      {({ hovered }) => (
        <>
          <View style={[styles.iconBox, { backgroundColor: hovered ? colors.semantic.brandSubtle : colors.background.secondary }]}>
            <UiKit.Icon icon={item.icon} size={item.iconSize ?? defaultIconSize} color={iconColor} />
          </View>
          <Text style={[UiKit.textStyles['font12-medium'], styles.label, { color: colors.text.secondary }]}>{item.text}</Text>
        </>
      )}
    </Pressable>
  );
}

export function MoreActionScreen() {
  const { items = [], header, footer, preview } = (Navigation.useRoute().params ?? {}) as MoreActionParams;
  const colors = UiKit.useThemeColors();
  const { close, closeThen } = useDialogAction();

  const cells = (row: ActionSheetItem[], style: ViewStyle) =>
    row.map((item, index) => <ActionCell key={`${item.text}-${index}`} item={item} style={style} onPress={() => closeThen(() => item.onPress?.())} />);

  return (
    <BottomSheetFrame preview={preview}>
      <View style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <ScrollView bounces={false} contentContainerStyle={[styles.content, header ? styles.withHeader : null]}>
          {header && <View style={styles.header}>{header}</View>}
          {items.length === 1 ? (
            <View testID="action-grid" style={[styles.list, styles.grid]}>
              {cells(items[0], styles.gridCell)}
            </View>
          ) : (
            items.map((row, index) => (
              <ScrollView
                key={index}
                testID="action-row"
                horizontal
                showsHorizontalScrollIndicator={false}
                contentContainerStyle={styles.list}
              >
                {cells(row, styles.rowCell)}
              </ScrollView>
            ))
          )}
          {footer}
          <View style={styles.cancel}>
            <UiKit.Button size="large" text="取消" onPress={close} />
          </View>
        </ScrollView>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flexShrink: 1, borderRadius: 20, overflow: 'hidden' },
  content: { paddingTop: 20, paddingBottom: 20 },
  withHeader: { paddingTop: 0 },
  header: { marginBottom: 5 },
  list: { paddingHorizontal: 12 },
  grid: { flexDirection: 'row', flexWrap: 'wrap' },
  gridCell: { width: '25%' },
  rowCell: { width: 75 },
  cell: { paddingVertical: 12, alignItems: 'center', cursor: 'pointer' },
  iconBox: { width: 56, height: 56, borderRadius: 10, alignItems: 'center', justifyContent: 'center' },
  label: { marginTop: 8, textAlign: 'center' },
  cancel: { alignItems: 'center', marginTop: 20 },
});
