// The header card of the action sheets that act on one book or chapter: its icon, name and word
// count, and an edit button.
import { StyleSheet, Text, View } from 'react-native';
import { Icon } from '../kit/icon';
import { IconButton } from '../kit/IconButton';
import { textStyles } from '../textStyles';
import { useThemeColors } from '../theme/theme';

export interface SheetHeaderCardProps {
  icon?: string;
  name?: string;
  count?: number;
  onPress?: () => void;
}

export function SheetHeaderCard({ icon, name, count, onPress }: SheetHeaderCardProps) {
  const colors = useThemeColors();
  return (
    <View style={[styles.row, { borderBottomColor: colors.border.primary }]}>
      <View style={[styles.disc, { backgroundColor: colors.background.secondary }]}>
        {icon && <Icon icon={icon} size={52} color={colors.semantic.brandGray} />}
      </View>
      <View style={styles.middle}>
        <Text numberOfLines={1} style={[textStyles['font16-semibold'], { color: colors.text.primary }]}>
          {name ?? ''}
        </Text>
        <Text style={[textStyles['font13-medium'], { color: colors.text.secondary }]}>{`字数：${count ?? 0}字`}</Text>
      </View>
      <IconButton
        icon="quarn-edit"
        iconSize="tiny"
        size={23}
        containerColor={colors.semantic.brandSecondary}
        iconColor={colors.text.inverse}
        onPress={onPress}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  row: {
    height: 90,
    flexDirection: 'row',
    alignItems: 'center',
    paddingLeft: 16,
    paddingRight: 12,
    borderBottomWidth: StyleSheet.hairlineWidth,
    borderStyle: 'solid',
  },
  disc: { width: 52, height: 52, borderRadius: 26, alignItems: 'center', justifyContent: 'center' },
  middle: { flex: 1, alignSelf: 'stretch', marginHorizontal: 16, paddingVertical: 22, justifyContent: 'space-between' },
});
