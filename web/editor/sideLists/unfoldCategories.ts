// Which setup categories are unfolded, per book and per list: the side list and the setup trash
// keep their own fold states.
import { StorageKeys } from '../../shell/storageKeys';
import { toggleStoredId, useStoredIdList } from '../../shell/storedIdList';

export const UnfoldType = { Setup: 'setup', TrashSetup: 'trash_setup' } as const;
export type UnfoldType = (typeof UnfoldType)[keyof typeof UnfoldType];

const unfoldKey = (bookId: string, type: UnfoldType) => `${StorageKeys.unfoldCategoryIdsPrefix}${type}_${bookId}`;

export const useUnfoldCategoryIds = (bookId: string, type: UnfoldType = UnfoldType.Setup): readonly string[] =>
  useStoredIdList(unfoldKey(bookId, type));

/** Unfolds a folded category or folds an unfolded one. */
export const toggleUnfoldCategoryId = (bookId: string, id: string, type: UnfoldType = UnfoldType.Setup): void =>
  toggleStoredId(unfoldKey(bookId, type), id);
