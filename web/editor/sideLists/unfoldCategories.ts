// Which setup categories are unfolded, per book and per list: the side list and the setup trash
// keep their own fold states. Stored as a JSON list of category ids; absent means none.
import { KeyValueStore } from '../../shell/keyValueStore';
import { StorageKeys } from '../../shell/storageKeys';

export const UnfoldType = { Setup: 'setup', TrashSetup: 'trash_setup' } as const;
export type UnfoldType = (typeof UnfoldType)[keyof typeof UnfoldType];

const none: readonly string[] = Object.freeze([]);

const unfoldKey = (bookId: string, type: UnfoldType) => `${StorageKeys.unfoldCategoryIdsPrefix}${type}_${bookId}`;

// A value that is not a list (written by hand or by an older build) counts as nothing unfolded.
const asIdList = (value: unknown): readonly string[] => (Array.isArray(value) ? value : none);

export function useUnfoldCategoryIds(bookId: string, type: UnfoldType = UnfoldType.Setup): readonly string[] {
  const [ids] = KeyValueStore.useObjectWithDefault<readonly string[]>(unfoldKey(bookId, type), none);
  return asIdList(ids);
}

/** Unfolds a folded category or folds an unfolded one. */
export function toggleUnfoldCategoryId(bookId: string, id: string, type: UnfoldType = UnfoldType.Setup): void {
  const key = unfoldKey(bookId, type);
  const ids = asIdList(KeyValueStore.getObjectWithDefault<unknown>(key, none));
  KeyValueStore.set(key, JSON.stringify(ids.includes(id) ? ids.filter((other) => other !== id) : [...ids, id]));
}
