// The hint above every drag-sort screen. Closed once, it stays closed on all of them.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../../design';
import { BookService } from '../BookService';

export function SortTipBar() {
  const colors = UiKit.useThemeColors();
  const [show, setShow] = BookService.useShowBookSortTip();
  if (show === false) return null;
  return (
    <View testID="sort-tip-bar" style={[styles.row, { backgroundColor: colors.background.secondary }]}>
      <Text style={[UiKit.textStyles['font13-medium'], { color: colors.text.primary }]}>长按后拖动进行排序</Text>
      <UiKit.IconButton testID="sort-tip-close" icon="close" iconSize={16} size={40} hoverEnabled onPress={() => setShow(false)} />
    </View>
  );
}

const styles = StyleSheet.create({
  row: { height: 40, flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', paddingLeft: 16 },
});
