// A pressable, lazily loaded image: the source's address when it has one, else the placeholder.
import { Pressable, type GestureResponderEvent, type StyleProp, type ViewStyle } from 'react-native';
import { LazyImage } from './LazyImage';

export interface FastImageProps {
  source?: { uri?: string };
  placeholder?: string;
  style?: StyleProp<ViewStyle>;
  onPress?: (event: GestureResponderEvent) => void;
}

export function FastImage({ source, placeholder, style, onPress }: FastImageProps) {
  return (
    <Pressable style={style} onPress={onPress}>
      <LazyImage uri={source?.uri} placeholder={placeholder} style={{ width: '100%', height: '100%' }} />
    </Pressable>
  );
}
