// The small per-user settings that the chapter lists, the editor and the preview share. Everything
// lives in the settings store; these functions only name the keys and their defaults.
import { KeyValueStore } from '../foundation/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';
import { toggleStoredId, useStoredIdList } from '../shell/storedIdList';

/** The preview background choices; the default is the second. */
export const backgroundColors = ['#F7E1D7', '#E0EBE0', '#EFE1E8', '#F2ECD9', '#E1E5EF', '#F7D9D9'] as const;
/** The preview font sizes; the editor's font slider takes the first and last as bounds. */
export const fontSizes = [12, 13, 14, 15, 16, 17, 18, 19, 20] as const;

/** The key of one chapter list's unfolded volumes; no scope is the editor's chapter list. */
const unfoldKey = (bookId: string, scope?: string) =>
  scope ? `${StorageKeys.unfoldVolumeIdsPrefix}${scope}_${bookId}` : `${StorageKeys.unfoldVolumeIdsPrefix}${bookId}`;

const useUnfoldVolumeIds = (bookId: string, scope?: string): readonly string[] => useStoredIdList(unfoldKey(bookId, scope));

/** Unfolds a folded volume (appended last) or folds an unfolded one. */
const toggleUnfoldVolumeId = (bookId: string, volumeId: string, scope?: string): void =>
  toggleStoredId(unfoldKey(bookId, scope), volumeId);

/** A stored switch: its hook, its current value and the toggle that notifies every hook of it. */
function storedSwitch(key: string, fallback: boolean) {
  const get = () => KeyValueStore.getBooleanWithDefault(key, fallback);
  return {
    use: () => KeyValueStore.useBooleanWithDefault(key, fallback)[0],
    get,
    toggle: () => KeyValueStore.set(key, !get()),
  };
}

const focusMode = storedSwitch(StorageKeys.editorFocusMode, false);
const chapterReverse = storedSwitch(StorageKeys.bookChapterReverse, false);
const autoCheckSensitiveWords = storedSwitch(StorageKeys.autoCheckSensitiveWords, true);

export const BookSettings = {
  backgroundColors,
  fontSizes,
  useUnfoldVolumeIds,
  toggleUnfoldVolumeId,
  /** The stored value as it is: undefined until the tip bar is closed, then false. */
  useShowBookSortTip: () => KeyValueStore.useBoolean(StorageKeys.showBookSortTip),
  useEditorFocusMode: focusMode.use,
  toggleEditorFocusMode: focusMode.toggle,
  useIsBookChapterReverse: chapterReverse.use,
  isBookChapterReverse: chapterReverse.get,
  toggleIsBookChapterReverse: chapterReverse.toggle,
  useIsAutoCheckSensitiveWords: autoCheckSensitiveWords.use,
  isAutoCheckSensitiveWords: autoCheckSensitiveWords.get,
  toggleIsAutoCheckSensitiveWords: autoCheckSensitiveWords.toggle,
  useBookPreviewBackgroundColor: () =>
    KeyValueStore.useStringWithDefault(StorageKeys.bookPreviewBackgroundColor, backgroundColors[1]),
  useBookPreviewFontSize: () => KeyValueStore.useNumberWithDefault(StorageKeys.bookPreviewFontSize, 16),
};
