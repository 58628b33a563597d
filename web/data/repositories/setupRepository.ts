// Setups: a tree of three levels (category under the book, setting under a category,
// attribute under a setting), told apart only by what `parent_id` points to.
import { Q } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import type { SetupModel } from '../models';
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
  setStatusByQuery,
  total,
  trashed,
  updateChanged,
  updateSorts,
  withIds,
  withParent,
  withParents,
  write,
} from './conventions';
import { copyRecords, firstCopy, isAbsent, useObserved } from './observe';

const setupsQuery = (parentIds: readonly string[]) => DBManager.setup.query(live, withParents(parentIds), ...inOrder());
const trashSetupsQuery = (parentIds: readonly string[]) =>
  DBManager.setup.query(trashed, withParents(parentIds), ...inOrder());
const totalSetupsQuery = (parentIds: readonly string[]) =>
  DBManager.setup.query(total, withParents(parentIds), ...inOrder());

export const SetupRepository = {
  findSetupById: (id: string) => DBManager.setup.find(id),
  findSetupSafelyById: (id: string) => findSafelyById(DBManager.setup, id),
  findSetupsByIds: (setupIds: readonly string[]) => findByIds(DBManager.setup, setupIds),
  findSetupsByParentId: (parentId: string) => setupsQuery([parentId]).fetch(),
  findSetupsByParentIds: (parentIds: readonly string[]) => setupsQuery(parentIds).fetch(),
  findTrashSetupsByParentId: (parentId: string) => trashSetupsQuery([parentId]).fetch(),
  findTrashSetupsByParentIds: (parentIds: readonly string[]) => trashSetupsQuery(parentIds).fetch(),
  findTotalSetupsByParentIds: (parentIds: readonly string[]) => totalSetupsQuery(parentIds).fetch(),

  saveSetup: ({ parentId, name }: { parentId: string; name?: string }): Promise<string> =>
    write(async () => {
      const sort = await findNextSort(DBManager.setup, parentId);
      const setup = await DBManager.setup.create((row) => {
        row.name = normalizeName(name);
        row.sort = sort;
        row.parentId = parentId;
        row.status = RecordStatus.Normal;
      });
      return setup.id;
    }),

  /** Writes a non-empty name or brief that differs; empty or absent fields keep their value. */
  updateSetup: ({ id, name, brief }: { id: string; name?: string; brief?: string }): Promise<void> =>
    write(async () => {
      const setup = await DBManager.setup.find(id);
      await updateChanged<SetupModel>(setup, {
        name: name ? normalizeName(name) : undefined,
        brief: brief ? brief : undefined,
      });
    }),

  updateSetupSort: (sorts: Readonly<Record<string, number | undefined>>) => updateSorts(DBManager.setup, sorts),

  /** Gives each listed setup its brief when it differs, the empty text included (clears a value). */
  updateSetupBriefs: (briefs: Readonly<Record<string, string>>): Promise<void> =>
    write(async () => {
      const setups = await findByIds(DBManager.setup, Object.keys(briefs));
      const changing = setups.filter((setup) => setup.brief !== briefs[setup.id]);
      if (changing.length === 0) return;
      await DBManager.database.batch(
        changing.map((setup) =>
          setup.prepareUpdate((row) => {
            row.brief = briefs[setup.id];
          }),
        ),
      );
    }),

  trashSetupById: (id: string) => setStatusById(DBManager.setup, id, RecordStatus.Trash),
  trashSetupsByParentId: (parentId: string) =>
    setStatusByQuery(() => DBManager.setup.query(live, withParent(parentId)), RecordStatus.Trash),
  recoverSetupById: (id: string) => setStatusById(DBManager.setup, id, RecordStatus.Normal),
  recoverSetupsByParentId: (parentId: string) =>
    setStatusByQuery(() => DBManager.setup.query(trashed, withParent(parentId)), RecordStatus.Normal),
  deleteSetupById: (id: string) => setStatusById(DBManager.setup, id, RecordStatus.Delete),
  deleteSetupsByIds: (setupIds: readonly string[]) => setStatusByIds(DBManager.setup, setupIds, RecordStatus.Delete),

  useSetupById: (id: string | undefined | null) =>
    useObserved(Tables.setup, isAbsent(id) ? null : () => DBManager.setup.query(withIds([id]), Q.take(1)), [id], firstCopy),
  useSetupsByIds: (setupIds: readonly string[] | undefined | null) =>
    useObserved(Tables.setup, isAbsent(setupIds) ? null : () => DBManager.setup.query(withIds(setupIds)), [setupIds], copyRecords),
  useSetupsByParentIds: (parentIds: readonly string[] | undefined | null) =>
    useObserved(Tables.setup, isAbsent(parentIds) ? null : () => setupsQuery(parentIds), [parentIds], copyRecords),
  useTrashSetupsByParentIds: (parentIds: readonly string[] | undefined | null) =>
    useObserved(Tables.setup, isAbsent(parentIds) ? null : () => trashSetupsQuery(parentIds), [parentIds], copyRecords),
  useTotalSetupsByParentIds: (parentIds: readonly string[] | undefined | null) =>
    useObserved(Tables.setup, isAbsent(parentIds) ? null : () => totalSetupsQuery(parentIds), [parentIds], copyRecords),
};
