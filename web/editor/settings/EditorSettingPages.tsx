// The four pages of the editor setting sheet. Every control writes its preference through
// EditorSettings at once, and the open editor follows because it observes the same keys.
import type { ReactNode } from 'react';
import { ScrollView, StyleSheet, Text, View } from 'react-native';
import { BookService } from '../../books/BookService';
import { UiKit } from '../../design';
import { EditorSettings } from '../editorSettings';
import { ColourRow, PickerRow, SliderRow } from './settingRows';
import { SwitchRow } from '../../settings/SwitchRow';

const paragraphLineChoices = [0, 1, 2, 3, 4, 5, 6];

function Page({ children }: { children: ReactNode }) {
  return (
    <ScrollView showsVerticalScrollIndicator={false} contentContainerStyle={styles.page}>
      {children}
    </ScrollView>
  );
}

function TypesettingBlock() {
  const colors = UiKit.useThemeColors();
  const [autoIndent, setAutoIndent] = EditorSettings.useInsertBreakAutoIndentEnabled();
  const [indent, setIndent] = EditorSettings.useFormatIndentEnabled();
  const [mergeSpaces, setMergeSpaces] = EditorSettings.useFormatMergeSpacesEnabled();
  const [paragraphLines, setParagraphLines] = EditorSettings.useFormatParagraphsLines();
  return (
    <View style={styles.block}>
      <Text style={[UiKit.textStyles['font12-medium'], styles.label, { color: colors.text.secondary }]}>一键排版设置</Text>
      <SwitchRow label="换行自动缩进" value={autoIndent} showDivider={false} onChange={setAutoIndent} />
      <SwitchRow label="段首缩进" value={indent} showDivider={false} onChange={setIndent} />
      <SwitchRow label="去除多余空格" value={mergeSpaces} showDivider={false} onChange={setMergeSpaces} />
      <Text style={[UiKit.textStyles['font13-medium'], styles.title, { color: colors.text.primary }]}>段落间隔行数</Text>
      <View testID="setting-段落间隔行数">
        <UiKit.HorizontalPicker
          data={paragraphLineChoices.map(String)}
          defaultIndex={Math.min(paragraphLines, paragraphLineChoices.length - 1)}
          onIndexChange={setParagraphLines}
        />
      </View>
    </View>
  );
}

export function GeneralPage() {
  const [floatingWordCount, setFloatingWordCount] = EditorSettings.useFloatingWordCountVisible();
  const [lineHeight, setLineHeight] = EditorSettings.useLineHeight();
  const [letterSpacing, setLetterSpacing] = EditorSettings.useLetterSpacing();
  const { lineHeights, letterSpacings } = EditorSettings;
  return (
    <Page>
      <SwitchRow label="悬浮字数显示" value={floatingWordCount} onChange={setFloatingWordCount} />
      <PickerRow
        label="行间距选择"
        options={lineHeights}
        index={lineHeights.indexOf(lineHeight)}
        onIndexChange={(index) => setLineHeight(lineHeights[index])}
      />
      <PickerRow
        label="字距选择"
        options={letterSpacings}
        index={letterSpacings.indexOf(letterSpacing)}
        onIndexChange={(index) => setLetterSpacing(letterSpacings[index])}
      />
      <TypesettingBlock />
    </Page>
  );
}

export function FontPage() {
  const colors = UiKit.useThemeColors();
  const [bold, setBold] = EditorSettings.useFontBoldEnabled();
  const [fontSize, setFontSize] = EditorSettings.useFontSize();
  const [fontColor, setFontColor] = EditorSettings.useFontColor();
  const sizes = BookService.fontSizes;
  return (
    <Page>
      <SwitchRow label="字体加粗" value={bold} onChange={setBold} />
      <SliderRow label="字体大小选择" value={fontSize} minimum={sizes[0]} maximum={sizes[sizes.length - 1]} onChange={setFontSize} />
      <ColourRow
        label="字体颜色选择"
        entries={EditorSettings.fontColors}
        themeColour={colors.text.primary}
        stored={fontColor}
        checkColour={colors.background.primary}
        onChange={setFontColor}
      />
    </Page>
  );
}

export function BackgroundPage() {
  const colors = UiKit.useThemeColors();
  const desktop = UiKit.useDesktopStyle();
  const [backgroundColor, setBackgroundColor] = EditorSettings.useBackgroundColor();
  return (
    <Page>
      <ColourRow
        label="纯色背景选择"
        entries={EditorSettings.backgroundColors}
        themeColour={desktop ? colors.background.secondary : colors.background.primary}
        stored={backgroundColor}
        checkColour={colors.text.primary}
        onChange={setBackgroundColor}
      />
    </Page>
  );
}

export function OtherPage() {
  const [liveTypingInfo, setLiveTypingInfo] = EditorSettings.useLiveTypingInfoVisible();
  return (
    <Page>
      <SwitchRow label="实时码字信息显示" value={liveTypingInfo} onChange={setLiveTypingInfo} />
    </Page>
  );
}

const styles = StyleSheet.create({
  page: { paddingHorizontal: 16, paddingBottom: 30 },
  block: { paddingVertical: 16 },
  label: { lineHeight: 25, marginBottom: 7 },
  title: { lineHeight: 25, marginTop: 16, marginBottom: 7 },
});
