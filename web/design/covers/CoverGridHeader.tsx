// The card above the covers for one book: its cover, name, brief and message, and one button.
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { textStyles } from '../textStyles';
import { headerBlockHeight, type HeaderInfo } from './coverGeometry';
import type { CoverGridColors } from './coverTypes';
import { CoverImage } from './CoverTile';

export interface CoverGridHeaderProps {
  info: HeaderInfo;
  colors: CoverGridColors;
  placeholder?: string;
  onHeaderPress?: () => void;
}

const coverMargin = 16;
const coverAspect = 0.7;

export function CoverGridHeader({ info, colors, placeholder, onHeaderPress }: CoverGridHeaderProps) {
  const inset = { top: 0, bottom: 0, left: 0, right: 0, ...info.contentInset };
  const coverHeight = (info.height ?? 0) - 2 * coverMargin;
  const line = (text: string | undefined) => (
    <Text numberOfLines={1} style={[textStyles.font12, styles.detail, { color: colors.textGray }]}>
      {text}
    </Text>
  );
  return (
    <View
      style={{
        height: headerBlockHeight(info),
        paddingTop: inset.top,
        paddingBottom: inset.bottom,
        paddingLeft: inset.left,
        paddingRight: inset.right,
      }}
    >
      <View style={[styles.card, { backgroundColor: colors.background, boxShadow: colors.shadow }]}>
        <CoverImage
          url={info.url}
          placeholder={placeholder}
          colors={colors}
          style={{ margin: coverMargin, marginRight: 0, height: coverHeight, width: coverAspect * coverHeight, flexShrink: 0 }}
        />
        <View style={styles.column}>
          <Text numberOfLines={1} style={[textStyles['font17-bold'], styles.name, { color: colors.text }]}>
            {info.name}
          </Text>
          {line(info.brief)}
          {line(info.message)}
          <Pressable onPress={() => onHeaderPress?.()} style={[styles.button, { backgroundColor: colors.buttonBackground }]}>
            <Text style={[textStyles.font13, styles.buttonText, { color: colors.buttonText }]}>{info.buttonText}</Text>
          </Pressable>
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, flexDirection: 'row', borderRadius: 8, overflow: 'hidden' },
  column: { flex: 1, minWidth: 0, marginTop: 19, marginBottom: 16, marginRight: 16, marginLeft: 20 },
  name: { fontSize: 17, lineHeight: 30 },
  detail: { fontSize: 12, lineHeight: 23 },
  button: { width: 90, height: 32, borderRadius: 16, marginTop: 'auto', marginBottom: 8, alignItems: 'center', justifyContent: 'center', cursor: 'pointer' },
  buttonText: { fontSize: 14, textAlign: 'center' },
});
