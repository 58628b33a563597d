// The one object through which the chapter editor, its setting sheet and its statistics panel read
// and write the editor's display and typing preferences.
import { useEffect } from 'react';
import { UiKit } from '../design';
import { WindowControls } from '../shell/windowControls';
import { formatText } from './editorSettingsFormat';
import { editorSettings, useSetting } from './editorSettingsStore';

/** Body line heights offered, as factors of the font size. */
const lineHeights = [1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4];

/** Letter spacings offered, in px. */
const letterSpacings = [0, 1, 2, 3, 4, 5, 6, 7];

/** Text colours offered; the empty first entry stands for the theme's text colour. */
const fontColors = [
  '',
  '#7CC2FF',
  '#6ee7b7',
  '#fda4af',
  '#f9a8d4',
  '#f0abfc',
  '#d8b4fe',
  '#c4b5fd',
  '#a5b4fc',
  '#93c5fd',
  '#7dd3fc',
  '#4aa9ff',
  '#67e8f9',
  '#F87171',
  '#84D3A2',
  '#fdba74',
];

/** Editor backgrounds offered; the empty first entry stands for the theme background. */
const backgroundColors = [
  '',
  '#F1F5FB',
  '#EDF7F8',
  '#DFF4EF',
  '#C5E1E4',
  '#C6DFC8',
  '#C9DEF0',
  '#DDDFEF',
  '#F4E9EE',
  '#F2DEDE',
  '#E5D5C1',
  '#F1E0CC',
  '#F5EEE3',
  '#D0BFFF',
];

const useFloatingWordCountVisible = () => useSetting(editorSettings.floatingWordCountVisible);
const useLiveTypingInfoVisible = () => useSetting(editorSettings.liveTypingInfoVisible);
const useLineHeight = () => useSetting(editorSettings.lineHeight);
const useLetterSpacing = () => useSetting(editorSettings.letterSpacing);
const useFontBoldEnabled = () => useSetting(editorSettings.fontBold);
/** Body font size in px; the chapter title is 9 px larger. */
const useFontSize = () => useSetting(editorSettings.fontSize);
/** Absent: the theme's text colour. */
const useFontColor = () => useSetting(editorSettings.fontColor);
/** Absent: the theme background of the current layout. */
const useBackgroundColor = () => useSetting(editorSettings.backgroundColor);
/** Enter adds the paragraph gap and the indent ("换行自动缩进"). */
const useInsertBreakAutoIndentEnabled = () => useSetting(editorSettings.insertBreakAutoIndent);
/** Typesetting trims and indents paragraphs ("段首缩进"). */
const useFormatIndentEnabled = () => useSetting(editorSettings.formatIndent);
/** Typesetting merges runs of spaces ("去除多余空格"). */
const useFormatMergeSpacesEnabled = () => useSetting(editorSettings.formatMergeSpaces);
/** Empty lines between paragraphs, 0 to 6 ("段落间隔行数"). */
const useFormatParagraphsLines = () => useSetting(editorSettings.formatParagraphsLines);

export interface InsertBreakConfig {
  /** Extra paragraph breaks after the one Enter always makes. */
  insertBreakCount: number;
  /** Spaces that start the new paragraph. */
  insertSpaceCount: number;
}

/**
 * What Enter does in the text editor: with auto-indent, the typesetting gap and indent, so that
 * typed paragraphs already look typeset; without it, one plain break.
 */
function useInsertBreakConfig(): InsertBreakConfig {
  const [autoIndent] = useInsertBreakAutoIndentEnabled();
  const [paragraphLines] = useFormatParagraphsLines();
  const [indentCount] = useSetting(editorSettings.formatIndentCount);
  return autoIndent ? { insertBreakCount: paragraphLines, insertSpaceCount: indentCount } : { insertBreakCount: 0, insertSpaceCount: 0 };
}

/**
 * In the desktop layout the editor's header runs under the title bar, so the window buttons are
 * held hidden while the calling component is mounted and `shown` (its screen is the one in front
 * under that header); the compact layout keeps them, and they come back when the component goes or
 * another screen covers it, since that screen's header has no window buttons of its own.
 */
function useAutoHideStandardWindowButton(shown = true): void {
  const desktop = UiKit.useDesktopStyle();
  useEffect(() => (desktop && shown ? WindowControls.holdStandardWindowButtonHidden() : undefined), [desktop, shown]);
}

export const EditorSettings = {
  lineHeights,
  letterSpacings,
  fontColors,
  backgroundColors,
  formatText,
  useFloatingWordCountVisible,
  useLiveTypingInfoVisible,
  useLineHeight,
  useLetterSpacing,
  useFontBoldEnabled,
  useFontSize,
  useFontColor,
  useBackgroundColor,
  useInsertBreakAutoIndentEnabled,
  useFormatIndentEnabled,
  useFormatMergeSpacesEnabled,
  useFormatParagraphsLines,
  useInsertBreakConfig,
  useAutoHideStandardWindowButton,
};
