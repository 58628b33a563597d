// The hint above the book and structure sort screens: how to start a drag, until the writer closes it.
import { StyleSheet, Text, View } from 'react-native';
import { UiKit } from '../design';
import { BookService } from './BookService';

export function SortTipBar() {
  const colors = UiKit.useThemeColors();
  const [shown, setShown] = BookService.useShowBookSortTip();
  if (shown === false) return null;
  return (
    <View style={[styles.bar, { backgroundColor: colors.background.secondary }]} testID="sort-tip-bar">
      <Text style={[UiKit.textStyles['font13-medium'], { color: colors.text.primary }]}>长按后拖动进行排序</Text>
      <UiKit.IconButton icon="close" iconSize={16} containerColor="transparent" onPress={() => setShown(false)} />
    </View>
  );
}

const styles = StyleSheet.create({
  bar: { height: 40, flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', paddingLeft: 16 },
});
