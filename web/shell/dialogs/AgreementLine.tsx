// The line under the login agreement question: two links that open the agreement and the privacy
// policy in the app-wide sheet above the dialog, which stays open.
import { Text } from 'react-native';
import { UiKit } from '../../design';
import { WebPages } from './webPages';

export function AgreementLine() {
  const colors = UiKit.useThemeColors();
  const link = { color: colors.semantic.brand };
  return (
    <Text style={[UiKit.textStyles['font13-medium'], { color: colors.text.secondary, textAlign: 'center' }]}>
      已阅读并同意
      <Text style={link} onPress={WebPages.showAgreement}>
        《用户协议》
      </Text>
      和
      <Text style={link} onPress={WebPages.showPrivacy}>
        《隐私政策》
      </Text>
    </Text>
  );
}
