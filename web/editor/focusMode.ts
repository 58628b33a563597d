// Focus mode: one stored switch that strips the editor down to its text. Every piece it changes
// (header, side bar, insets, the floating button) reads it through this hook.
import { KeyValueStore } from '../shell/keyValueStore';
import { StorageKeys } from '../shell/storageKeys';

export function useEditorFocusMode(): boolean {
  return KeyValueStore.useBooleanWithDefault(StorageKeys.editorFocusMode, false)[0];
}

export function toggleEditorFocusMode(): void {
  KeyValueStore.set(StorageKeys.editorFocusMode, !KeyValueStore.getBooleanWithDefault(StorageKeys.editorFocusMode, false));
}
