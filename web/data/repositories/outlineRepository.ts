import { Q } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import { Tables } from '../schema';
import {
  findByIds,
  findNextSort,
  findSafelyById,
  inOrder,
  live,
  normalizeName,
  setStatusById,
  setStatusByIds,
  total,
  trashed,
  updateSorts,
  withIds,
  withParent,
  write,
} from './conventions';
import { copyRecords, firstCopy, isAbsent, useObserved } from './observe';

const outlinesQuery = (bookId: string) => DBManager.outline.query(live, withParent(bookId), ...inOrder());
const trashOutlinesQuery = (bookId: string) => DBManager.outline.query(trashed, withParent(bookId), ...inOrder());

export const OutlineRepository = {
  findOutlineById: (id: string) => DBManager.outline.find(id),
  findOutlineSafelyById: (id: string) => findSafelyById(DBManager.outline, id),
  findOutlinesByIds: (outlineIds: readonly string[]) => findByIds(DBManager.outline, outlineIds),
  findOutlinesByParentId: (bookId: string) => outlinesQuery(bookId).fetch(),
  findTrashOutlinesByParentId: (bookId: string) => trashOutlinesQuery(bookId).fetch(),
  findTotalOutlinesByParentId: (bookId: string) => DBManager.outline.query(total, withParent(bookId), ...inOrder()).fetch(),

  saveOutline: ({ name, content, parentId }: { name?: string; content?: string | null; parentId: string }): Promise<string> =>
    write(async () => {
      const sort = await findNextSort(DBManager.outline, parentId);
      const outline = await DBManager.outline.create((row) => {
        row.name = normalizeName(name);
        row.content = content ?? null;
        row.sort = sort;
        row.parentId = parentId;
        row.status = RecordStatus.Normal;
      });
      return outline.id;
    }),

  /** Sets both fields (absent name: "未命名", absent content: null), writing only when one differs. */
  updateOutline: ({ id, name, content }: { id: string; name?: string; content?: string | null }): Promise<void> =>
    write(async () => {
      const outline = await DBManager.outline.find(id);
      const text = content ?? null;
      const normalized = normalizeName(name);
      if (outline.name === normalized && outline.content === text) return;
      await outline.update((row) => {
        row.name = normalized;
        row.content = text;
      });
    }),

  updateOutlineSort: (sorts: Readonly<Record<string, number | undefined>>) => updateSorts(DBManager.outline, sorts),
  trashOutlineById: (id: string) => setStatusById(DBManager.outline, id, RecordStatus.Trash),
  recoverOutlineById: (id: string) => setStatusById(DBManager.outline, id, RecordStatus.Normal),
  deleteOutlineById: (id: string) => setStatusById(DBManager.outline, id, RecordStatus.Delete),
  deleteOutlinesByIds: (outlineIds: readonly string[]) => setStatusByIds(DBManager.outline, outlineIds, RecordStatus.Delete),

  useOutlineById: (id: string | undefined | null) =>
    useObserved(Tables.outline, isAbsent(id) ? null : () => DBManager.outline.query(withIds([id]), Q.take(1)), [id], firstCopy),
  useOutlinesByParentId: (bookId: string) => useObserved(Tables.outline, () => outlinesQuery(bookId), [bookId], copyRecords),
  useTrashOutlinesByParentId: (bookId: string) =>
    useObserved(Tables.outline, () => trashOutlinesQuery(bookId), [bookId], copyRecords),
};

