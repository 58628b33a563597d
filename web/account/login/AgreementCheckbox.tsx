// The tick that agrees to the user agreement and the privacy policy, with links to both.
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { UiKit } from '../../design';
import { WebPages } from '../../shell/dialogs/webPages';

export interface AgreementCheckboxProps {
  checked: boolean;
  disabled?: boolean;
  onPress: () => void;
}

export function AgreementCheckbox({ checked, disabled, onPress }: AgreementCheckboxProps) {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const { bottom } = useSafeAreaInsets();
  const brand = { color: colors.semantic.brand };
  return (
    <Pressable
      style={[styles.row, { marginBottom: desktop ? 0 : bottom }]}
      disabled={disabled}
      onPress={onPress}
      role="checkbox"
      aria-checked={checked}
      testID="agreement-checkbox"
    >
      <View style={styles.box}>
        <UiKit.Icon
          icon={checked ? 'multiple-choice-s' : 'multiple-choice-n'}
          size={16}
          color={checked ? colors.semantic.brand : colors.text.lightGray}
        />
      </View>
      <Text style={[UiKit.textStyles['font13-medium'], { color: colors.text.secondary }]}>
        登录/注册即代表同意
        <Text style={brand} onPress={WebPages.showAgreement}>
          《用户协议》
        </Text>
        和
        <Text style={brand} onPress={WebPages.showPrivacy}>
          《隐私政策》
        </Text>
      </Text>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  row: { minHeight: 32, flexDirection: 'row', alignItems: 'center', cursor: 'pointer' },
  box: { width: 25 },
});
