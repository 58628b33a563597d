// The preview's settings sheet: the paper colour and the font size, stored as soon as chosen so the
// preview behind the sheet follows at once.
import { Pressable, ScrollView, StyleSheet, Text, useWindowDimensions, View } from 'react-native';
import { BookService } from '../../books/BookService';
import { UiKit } from '../../design';
import { BottomSheetFrame } from '../../shell/dialogs/BottomSheetFrame';
import { SheetHeader } from '../../shell/dialogs/SheetHeader';

export function BookPreviewSettingScreen() {
  const colors = UiKit.useThemeColors();
  const window = useWindowDimensions();
  const [backgroundColor, setBackgroundColor] = BookService.useBookPreviewBackgroundColor();
  const [fontSize, setFontSize] = BookService.useBookPreviewFontSize();
  const { backgroundColors, fontSizes } = BookService;
  const title = [UiKit.textStyles['font13-medium'], styles.title, { color: colors.text.primary }];
  return (
    <BottomSheetFrame height={window.height * 0.7}>
      <View testID="screen-BookPreviewSetting" style={[styles.card, { backgroundColor: colors.background.primary }]}>
        <SheetHeader title="设置" close />
        <ScrollView contentContainerStyle={styles.body}>
          <Text style={title}>背景颜色</Text>
          <View style={styles.swatches}>
            {backgroundColors.map((colour) => (
              <Pressable
                key={colour}
                testID={`preview-colour-${colour}`}
                aria-selected={colour === backgroundColor}
                style={[styles.swatch, { backgroundColor: colour }]}
                onPress={() => setBackgroundColor(colour)}
              >
                {colour === backgroundColor && <UiKit.Icon icon="check_fill" size={18} color={colors.semantic.brand} />}
              </Pressable>
            ))}
          </View>
          <Text style={[title, styles.secondTitle]}>字体大小</Text>
          <UiKit.HorizontalPicker
            data={fontSizes.map(String)}
            defaultIndex={Math.max(0, fontSizes.indexOf(fontSize as (typeof fontSizes)[number]))}
            onIndexChange={(index) => setFontSize(fontSizes[index])}
          />
        </ScrollView>
      </View>
    </BottomSheetFrame>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, borderRadius: 20, overflow: 'hidden' },
  body: { paddingHorizontal: 16, paddingBottom: 30 },
  title: { lineHeight: 25, marginBottom: 7 },
  secondTitle: { marginTop: 16 },
  swatches: { flexDirection: 'row', justifyContent: 'space-evenly' },
  swatch: { height: 30, width: '15%', maxWidth: 50, borderRadius: 6, alignItems: 'center', justifyContent: 'center' },
});
