import { afterEach, describe, expect, it } from 'vitest';
import { ThemeKeys, ThemeStore } from '../design/theme/themeStore';
import { KeyValueStore } from '../foundation/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';
import { act, renderHook } from '../foundation/testing/render';
import { EditorSettings } from './editorSettings';

afterEach(() => {
  localStorage.clear();
  document.body.replaceChildren();
});

type SettingHook =
  | 'useFloatingWordCountVisible'
  | 'useLiveTypingInfoVisible'
  | 'useLineHeight'
  | 'useLetterSpacing'
  | 'useFontBoldEnabled'
  | 'useFontSize'
  | 'useFontColor'
  | 'useBackgroundColor'
  | 'useInsertBreakAutoIndentEnabled'
  | 'useFormatIndentEnabled'
  | 'useFormatMergeSpacesEnabled'
  | 'useFormatParagraphsLines';

const useSettingHook = (name: SettingHook) => (EditorSettings[name] as () => [unknown, (value: unknown) => void])();

describe('preference hooks', () => {
  // [hook, key, default, a stored text, its value]
  it.each<[SettingHook, string, unknown, string, unknown]>([
    ['useFloatingWordCountVisible', 'editor_floating_word_count_key', true, 'false', false],
    ['useLiveTypingInfoVisible', 'editor_live_typing_info_key', true, 'false', false],
    ['useLineHeight', 'editor_line_height_key', 2.5, '1.75', 1.75],
    ['useLetterSpacing', 'editor_letter_spacing_key', 0, '3', 3],
    ['useFontBoldEnabled', 'editor_font_bold_key', false, 'true', true],
    ['useFontSize', 'editor_fontSize_key', 16, '20', 20],
    ['useFontColor', 'editor_fontColor_key', undefined, '#F87171', '#F87171'],
    ['useBackgroundColor', 'editor_backgroundColor_key', undefined, '#D0BFFF', '#D0BFFF'],
    ['useInsertBreakAutoIndentEnabled', 'editor_insert_break_auto_indent_enabled_key', true, 'false', false],
    ['useFormatIndentEnabled', 'editor_format_indent_enabled_key', true, 'false', false],
    ['useFormatMergeSpacesEnabled', 'editor_format_merge_spaces_enabled_key', true, 'false', false],
    ['useFormatParagraphsLines', 'editor_format_paragraphs_lines_key', 1, '0', 0],
  ])('%s follows %s: default %j, stored %j', (hook, key, fallback, text, value) => {
    const { result } = renderHook(() => useSettingHook(hook));
    expect(result.current[0]).toBe(fallback);
    expect(localStorage.length).toBe(0);

    act(() => KeyValueStore.set(key, text));
    expect(result.current[0]).toBe(value);

    act(() => KeyValueStore.remove(key));
    expect(result.current[0]).toBe(fallback);
  });

  it('setters store the text form, take a function of the current value, and remove on undefined', () => {
    const size = renderHook(() => EditorSettings.useFontSize());
    const bold = renderHook(() => EditorSettings.useFontBoldEnabled());
    const color = renderHook(() => EditorSettings.useFontColor());

    act(() => size.result.current[1]((current) => (current ?? 0) + 2));
    act(() => bold.result.current[1]((current) => !current));
    act(() => color.result.current[1]('#F87171'));
    expect({ ...localStorage }).toEqual({
      'ambit\\editor_fontSize_key': '18',
      'ambit\\editor_font_bold_key': 'true',
      'ambit\\editor_fontColor_key': '#F87171',
    });
    expect([size.result.current[0], bold.result.current[0], color.result.current[0]]).toEqual([18, true, '#F87171']);

    act(() => size.result.current[1](undefined));
    act(() => color.result.current[1](undefined));
    expect([size.result.current[0], color.result.current[0]]).toEqual([16, undefined]);
    expect({ ...localStorage }).toEqual({ 'ambit\\editor_font_bold_key': 'true' });
  });

  // [hook, key, stored text, value read]
  it.each<[SettingHook, string, string, unknown]>([
    ['useLineHeight', StorageKeys.editorLineHeight, 'abc', 2.5],
    ['useLineHeight', StorageKeys.editorLineHeight, '', 2.5],
    ['useLetterSpacing', StorageKeys.editorLetterSpacing, 'Infinity', 0],
    ['useFontSize', StorageKeys.editorFontSize, '1.5', 16],
    ['useFontSize', StorageKeys.editorFontSize, ' ', 16],
    ['useFormatParagraphsLines', StorageKeys.editorFormatParagraphsLines, '1.5', 1],
    ['useFormatParagraphsLines', StorageKeys.editorFormatParagraphsLines, 'abc', 1],
    ['useFormatParagraphsLines', StorageKeys.editorFormatParagraphsLines, '-2', 0],
    ['useFontColor', StorageKeys.editorFontColor, '', undefined],
    ['useBackgroundColor', StorageKeys.editorBackgroundColor, '', undefined],
  ])('%s reads the unusable stored text %j as %j', (hook, key, text, value) => {
    KeyValueStore.set(key, text);
    const { result } = renderHook(() => useSettingHook(hook));
    expect(result.current[0]).toBe(value);
  });
});

describe('useInsertBreakConfig', () => {
  // [stored entries, Enter configuration]
  it.each<[Record<string, string>, { insertBreakCount: number; insertSpaceCount: number }]>([
    [{}, { insertBreakCount: 1, insertSpaceCount: 8 }],
    [{ [StorageKeys.editorFormatParagraphsLines]: '0' }, { insertBreakCount: 0, insertSpaceCount: 8 }],
    [{ [StorageKeys.editorFormatParagraphsLines]: '6', [StorageKeys.editorFormatIndentCount]: '2' }, { insertBreakCount: 6, insertSpaceCount: 2 }],
    [{ [StorageKeys.editorFormatIndentCount]: '-4' }, { insertBreakCount: 1, insertSpaceCount: 0 }],
    [
      { [StorageKeys.editorInsertBreakAutoIndentEnabled]: 'false', [StorageKeys.editorFormatParagraphsLines]: '3' },
      { insertBreakCount: 0, insertSpaceCount: 0 },
    ],
  ])('with %j is %j', (stored, config) => {
    for (const [key, text] of Object.entries(stored)) KeyValueStore.set(key, text);
    const { result } = renderHook(() => EditorSettings.useInsertBreakConfig());
    expect(result.current).toEqual(config);
  });

  it('follows each of its three keys', () => {
    const { result } = renderHook(() => EditorSettings.useInsertBreakConfig());
    act(() => KeyValueStore.set(StorageKeys.editorFormatParagraphsLines, 2));
    act(() => KeyValueStore.set(StorageKeys.editorFormatIndentCount, 4));
    expect(result.current).toEqual({ insertBreakCount: 2, insertSpaceCount: 4 });
    act(() => KeyValueStore.set(StorageKeys.editorInsertBreakAutoIndentEnabled, false));
    expect(result.current).toEqual({ insertBreakCount: 0, insertSpaceCount: 0 });
  });
});

describe('useAutoHideStandardWindowButton', () => {
  const setLayout = (width: number, height: number) =>
    ThemeStore.set(ThemeKeys.rootViewDimensions, JSON.stringify({ width, height }));

  it('hides the title-bar buttons in the desktop layout only, and shows them again on unmount', () => {
    const bar = document.body.appendChild(document.createElement('div'));
    bar.setAttribute('data-titlebar', '');
    bar.style.display = 'flex';
    setLayout(1024, 768);

    const { unmount } = renderHook(() => EditorSettings.useAutoHideStandardWindowButton());
    expect(bar.style.display).toBe('none');

    act(() => setLayout(600, 768));
    expect(bar.style.display).toBe('flex');

    act(() => setLayout(1024, 768));
    expect(bar.style.display).toBe('none');

    unmount();
    expect(bar.style.display).toBe('flex');
  });
});
