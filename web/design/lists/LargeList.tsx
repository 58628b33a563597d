// The side lists' and chapter lists' preset of the sortable list: 65-high group rows in the
// palette's colours, the selected row in brand colours, room for the bottom safe area. Caller
// props override these.
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import type { ThemePalette } from '../theme/palettes';
import { useThemeColors } from '../theme/theme';
import type { ListColors } from './listTypes';
import { SortableList } from './LazySortableList';
import type { SortableListProps } from './SortableList';

export type LargeListProps = Partial<SortableListProps>;

export function largeListColors(palette: ThemePalette): { colors: ListColors; selectedColors: ListColors } {
  return {
    colors: {
      text: palette.text.primary,
      textGray: palette.text.secondary,
      icon: palette.text.primary,
      line: palette.border.primary,
      background: palette.background.primary,
      shadow: palette.shadow.primary,
    },
    selectedColors: {
      text: palette.semantic.brand,
      textGray: palette.semantic.brandGray,
      icon: palette.semantic.brand,
      line: palette.semantic.brandSubtle,
      background: palette.semantic.brandSubtle,
      shadow: palette.shadow.primary,
    },
  };
}

export function LargeList(props: LargeListProps) {
  const palette = useThemeColors();
  const { bottom } = useSafeAreaInsets();
  return (
    <SortableList
      itemHeight={65}
      listType={SortableList.Types.section}
      contentInset={{ top: 0, left: 0, right: 0, bottom }}
      {...largeListColors(palette)}
      {...props}
    />
  );
}
