// The footer of a share image: a dashed rule, then the name and slogan beside the image.
import { Image, Text, View, type StyleProp, type ViewStyle } from 'react-native';
import { DashedLine } from '../kit/rules';
import { useThemeColors } from '../theme/theme';
import { textStyles } from '../textStyles';
import { uriOf, type ImageSource } from './imageSource';

export interface ShareViewFooterProps {
  name?: string;
  slogan?: string;
  source: ImageSource;
  style?: StyleProp<ViewStyle>;
  containerStyle?: StyleProp<ViewStyle>;
}

export function ShareViewFooter({ name, slogan, source, style, containerStyle }: ShareViewFooterProps) {
  const colors = useThemeColors();
  const text = { color: colors.text.primary, lineHeight: 25 };
  return (
    <View style={[{ paddingRight: 4 }, containerStyle]}>
      <DashedLine style={{ marginVertical: 16 }} />
      <View style={[{ flexDirection: 'row' }, style]}>
        <View style={{ flex: 1, justifyContent: 'center' }}>
          <Text style={[textStyles['font17-medium'], text]}>{name}</Text>
          <Text style={[textStyles['font13-medium'], text]}>{slogan}</Text>
        </View>
        <Image source={{ uri: uriOf(source) }} style={{ width: 60, height: 60 }} />
      </View>
    </View>
  );
}
