// The editor's preferences as kept in the settings store: each one's key, default and reading of
// the stored text. A stored text that cannot be what the preference means (a hand-edited or
// damaged entry, an empty text, a fraction where a count is meant) reads as the default, so the
// editor never lays out with NaN sizes; a negative count reads as 0, because a count repeats
// characters and a negative repeat throws.
import { useCallback } from 'react';
import { KeyValueStore, type Setter, type SetterArgument, type StoredValue } from '../foundation/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';

export interface EditorSetting<T extends StoredValue | undefined> {
  key: string;
  fallback: T;
  /** The value of a stored text, or undefined when the text is not a valid value. */
  decode: (text: string) => T | undefined;
}

const boolean = (text: string) => text === 'true';

function decimal(text: string): number | undefined {
  const value = text.trim() === '' ? NaN : Number(text);
  return Number.isFinite(value) ? value : undefined;
}

function integer(text: string): number | undefined {
  const value = decimal(text);
  return value !== undefined && Number.isInteger(value) ? value : undefined;
}

function count(text: string): number | undefined {
  const value = integer(text);
  return value === undefined ? undefined : Math.max(0, value);
}

/** An empty colour would paint nothing; it stands for the theme colour, like an absent one. */
const colour = (text: string) => (text === '' ? undefined : text);

function setting<T extends StoredValue | undefined>(key: string, fallback: T, decode: (text: string) => T | undefined): EditorSetting<T> {
  return { key, fallback, decode };
}

export const editorSettings = {
  floatingWordCountVisible: setting(StorageKeys.editorFloatingWordCount, true, boolean),
  liveTypingInfoVisible: setting(StorageKeys.editorLiveTypingInfo, true, boolean),
  lineHeight: setting(StorageKeys.editorLineHeight, 2.5, decimal),
  letterSpacing: setting(StorageKeys.editorLetterSpacing, 0, decimal),
  fontBold: setting(StorageKeys.editorFontBold, false, boolean),
  fontSize: setting(StorageKeys.editorFontSize, 16, integer),
  fontColor: setting<string | undefined>(StorageKeys.editorFontColor, undefined, colour),
  backgroundColor: setting<string | undefined>(StorageKeys.editorBackgroundColor, undefined, colour),
  insertBreakAutoIndent: setting(StorageKeys.editorInsertBreakAutoIndentEnabled, true, boolean),
  formatIndent: setting(StorageKeys.editorFormatIndentEnabled, true, boolean),
  formatMergeSpaces: setting(StorageKeys.editorFormatMergeSpacesEnabled, true, boolean),
  formatParagraphsLines: setting(StorageKeys.editorFormatParagraphsLines, 1, count),
  formatIndentCount: setting(StorageKeys.editorFormatIndentCount, 8, count),
};

function valueOf<T extends StoredValue | undefined>(setting: EditorSetting<T>, text: string | undefined): T {
  return (text === undefined ? undefined : setting.decode(text)) ?? setting.fallback;
}

/** The current value, read from the store now. */
export function readSetting<T extends StoredValue | undefined>(setting: EditorSetting<T>): T {
  return valueOf(setting, KeyValueStore.getString(setting.key));
}

/**
 * [value, setter], re-rendering when the key changes through the store. The setter takes a value
 * or a function of the current value; undefined removes the entry, so the default applies again.
 */
export function useSetting<T extends StoredValue | undefined>(setting: EditorSetting<T>): [T, Setter<T | undefined>] {
  const [text] = KeyValueStore.useString(setting.key);
  const setValue = useCallback(
    (next: SetterArgument<T | undefined>) => {
      const value = typeof next === 'function' ? next(readSetting(setting)) : next;
      if (value === undefined) KeyValueStore.remove(setting.key);
      else KeyValueStore.set(setting.key, value);
    },
    [setting],
  );
  return [valueOf(setting, text), setValue];
}
