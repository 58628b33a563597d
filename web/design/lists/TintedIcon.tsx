// One of the list rows' glyphs, drawn square in a given colour.
import { Image } from 'react-native';

export function TintedIcon({ uri, size, color }: { uri?: string; size: number; color: string }) {
  if (!uri) return null;
  return <Image source={{ uri }} style={{ width: size, height: size, tintColor: color }} />;
}
