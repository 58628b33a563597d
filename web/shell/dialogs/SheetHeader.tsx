// The header row of sheets, in three forms: "取消", title and a submit button (normal); title and a
// close button (close); or the title alone (title only).
import { StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';
import { UiKit } from '../../design';
import { useDialogAction } from './dialogAction';

export interface SheetHeaderProps {
  title?: string;
  submit?: () => void;
  /** Default "完成". */
  submitText?: string;
  submitDisabled?: boolean;
  close?: boolean;
  onlyTitle?: boolean;
  style?: StyleProp<ViewStyle>;
}

export function SheetHeader({ title, submit, submitText = '完成', submitDisabled, close = false, onlyTitle = false, style }: SheetHeaderProps) {
  const colors = UiKit.useThemeColors();
  const { close: goBack } = useDialogAction();
  const titleText = (
    <Text numberOfLines={1} style={[UiKit.textStyles['font16-semibold'], styles.title, { color: colors.text.primary }]}>
      {title}
    </Text>
  );

  if (onlyTitle) return <View style={[styles.tallRow, style]}>{titleText}</View>;
  if (close) {
    return (
      <View style={[styles.tallRow, style]}>
        {titleText}
        <UiKit.IconButton icon="close" size={30} hoverEnabled style={styles.close} onPress={goBack} />
      </View>
    );
  }
  return (
    <View style={[styles.row, style]}>
      {titleText}
      <UiKit.HeaderTextButton text="取消" textColor={colors.text.gray} containerStyle={styles.left} onPress={goBack} />
      <UiKit.HeaderTextButton text={submitText} disabled={submitDisabled} containerStyle={styles.right} onPress={submit} />
    </View>
  );
}

const styles = StyleSheet.create({
  row: { height: 52, marginTop: 6, justifyContent: 'center' },
  tallRow: { height: 60, justifyContent: 'center' },
  title: { textAlign: 'center', marginHorizontal: 70 },
  left: { position: 'absolute', left: 0 },
  right: { position: 'absolute', right: 0 },
  close: { position: 'absolute', right: 8 },
});
