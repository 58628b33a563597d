// One-click typesetting: drops empty lines, indents every paragraph and puts the same number of
// blank lines between paragraphs, as the writer's typesetting preferences say.
//
// "White space" is what String.prototype.trim removes: space, tab, the line breaks, vertical tab,
// form feed, no-break space, the Unicode space separators (the ideographic space U+3000 among
// them) and the byte-order mark. So a paragraph that was indented with ideographic spaces gets the
// plain-space indent instead.
import { Toast } from '../design/overlays/Toast';
import { editorSettings, readSetting } from './editorSettingsStore';

interface TypesettingOptions {
  /** Spaces (U+0020) before each paragraph when `indent` is on. */
  indentCount: number;
  /** Empty lines between two paragraphs. */
  paragraphLines: number;
  /** Trim the text and every paragraph, then indent each paragraph. */
  indent: boolean;
  /** Shorten every run of spaces (U+0020 only) to one. */
  mergeSpaces: boolean;
}

/**
 * The typeset text, and the base it is compared with to decide whether anything changed: with
 * indentation the trimmed text, since the trimming alone is not worth reporting as a change.
 */
function typeset(text: string, options: TypesettingOptions): { base: string; result: string } {
  const { indentCount, paragraphLines, indent, mergeSpaces } = options;
  const base = indent ? text.trim() : text;
  const merged = mergeSpaces ? base.replace(/ +/g, ' ') : base;
  const prefix = ' '.repeat(indentCount);
  const gap = '\n'.repeat(paragraphLines);
  const result = merged
    .split('\n')
    .filter((line) => line.trim() !== '')
    .map((line) => (indent ? prefix + line.trim() : line) + gap)
    .join('\n')
    .trimEnd();
  return { base, result };
}

function currentTypesettingOptions(): TypesettingOptions {
  return {
    indentCount: readSetting(editorSettings.formatIndentCount),
    paragraphLines: readSetting(editorSettings.formatParagraphsLines),
    indent: readSetting(editorSettings.formatIndent),
    mergeSpaces: readSetting(editorSettings.formatMergeSpaces),
  };
}

/**
 * Typesets the text with the preferences stored at this moment and hands the result to `apply`
 * when it differs from the base text. "排版完成" shows either way: the writer asked, and the text is
 * now typeset.
 */
export function formatText(text: string, apply: (text: string) => void): void {
  const { base, result } = typeset(text, currentTypesettingOptions());
  if (result !== base) apply(result);
  Toast.success('排版完成', { minimize: true });
}
