import { afterEach, describe, expect, it, vi } from 'vitest';
import { Toast } from '../design/overlays/Toast';
import { KeyValueStore } from '../foundation/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';
import { formatText } from './editorSettingsFormat';

afterEach(() => localStorage.clear());

type Stored = Partial<Record<'indentCount' | 'paragraphLines' | 'indent' | 'mergeSpaces', string>>;

const keys = {
  indentCount: StorageKeys.editorFormatIndentCount,
  paragraphLines: StorageKeys.editorFormatParagraphsLines,
  indent: StorageKeys.editorFormatIndentEnabled,
  mergeSpaces: StorageKeys.editorFormatMergeSpacesEnabled,
};

const pad = (count: number) => ' '.repeat(count);
const eight = pad(8);
const indentOff: Stored = { indent: 'false' };

describe('formatText', () => {
  // [case, stored preferences, text, text handed to apply (null: apply is not called)]
  it.each<[string, Stored, string, string | null]>([
    [
      'defaults: empty and blank lines go, one empty line between paragraphs, runs of spaces shortened',
      {},
      '  第一段  有   空格\n\n\n \u3000 \t\n第二段\n',
      `${eight}第一段 有 空格\n\n${eight}第二段`,
    ],
    ['ideographic indentation is replaced by the space indent', {}, '\u3000\u3000第一段\n\u3000\u3000第二段', `${eight}第一段\n\n${eight}第二段`],
    ['ideographic indentation stays with the indent switch off', indentOff, '\u3000\u3000第一段\n\u3000\u3000第二段', '\u3000\u3000第一段\n\n\u3000\u3000第二段'],
    ['already formatted text is rewritten as it is: it differs from its trimmed base', {}, `${eight}甲\n\n${eight}乙`, `${eight}甲\n\n${eight}乙`],
    ['already formatted text without indentation is left alone', indentOff, '甲\n\n乙', null],
    ['an empty text is never rewritten', {}, '', null],
    ['an empty text is never rewritten, indent switch off', indentOff, '', null],
    ['a text of white space only is never rewritten', {}, ' \n\u3000\r\n\t', null],
    ['paragraph lines 0 puts paragraphs on consecutive lines', { paragraphLines: '0' }, '甲\n\n\n乙', `${eight}甲\n${eight}乙`],
    ['paragraph lines 6 puts six empty lines between paragraphs', { paragraphLines: '6' }, '甲\n乙', `${eight}甲${'\n'.repeat(7)}${eight}乙`],
    ['carriage returns are trimmed away with indentation', {}, '甲\r\n乙\r\n', `${eight}甲\n\n${eight}乙`],
    ['carriage returns stay without indentation, except after the last line', indentOff, '甲\r\n乙\r\n', '甲\r\n\n乙'],
    ['merging touches spaces only, not tabs or ideographic spaces', {}, '甲  \t\t乙\u3000\u3000丙', `${eight}甲 \t\t乙\u3000\u3000丙`],
    ['merging also shortens a leading run when the indent switch is off', indentOff, '    甲', ' 甲'],
    ['merge off keeps runs of spaces inside a paragraph', { mergeSpaces: 'false' }, '甲  乙   丙', `${eight}甲  乙   丙`],
    ['both switches off only normalises the paragraph gaps', { indent: 'false', mergeSpaces: 'false' }, '  甲  \n\n\n乙', '  甲  \n\n乙'],
    ['a stored indent count applies', { indentCount: '2' }, '甲', `${pad(2)}甲`],
    ...(['abc', '', '1.5', ' '] as const).flatMap((bad): [string, Stored, string, string][] => [
      [`indent count ${JSON.stringify(bad)} falls back to 8`, { indentCount: bad }, '甲\n乙', `${eight}甲\n\n${eight}乙`],
      [`paragraph lines ${JSON.stringify(bad)} fall back to 1`, { paragraphLines: bad }, '甲\n乙', `${eight}甲\n\n${eight}乙`],
    ]),
    ['a negative indent count counts as 0', { indentCount: '-3' }, '  甲\n乙', '甲\n\n乙'],
    ['negative paragraph lines count as 0', { paragraphLines: '-2' }, '甲\n\n乙', `${eight}甲\n${eight}乙`],
  ])('%s', (_case, stored, text, expected) => {
    for (const [name, value] of Object.entries(stored)) KeyValueStore.set(keys[name as keyof Stored], value);
    const success = vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const apply = vi.fn();

    formatText(text, apply);

    expect(apply.mock.calls).toEqual(expected === null ? [] : [[expected]]);
    expect(success.mock.calls).toEqual([['排版完成', { minimize: true }]]);
  });

  it('reads the preferences at the moment of the call', () => {
    vi.spyOn(Toast, 'success').mockImplementation(() => {});
    const apply = vi.fn();
    formatText('甲', apply);
    KeyValueStore.set(StorageKeys.editorFormatIndentCount, 2);
    formatText('甲', apply);
    expect(apply.mock.calls).toEqual([[`${eight}甲`], [`${pad(2)}甲`]]);
  });
});
