import { Q } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import type { VolumeModel } from '../models';
import { Tables } from '../schema';
import {
  findByIds,
  findEnd,
  findNeighbour,
  findNextName,
  findNextSort,
  findSafelyById,
  ids,
  inOrder,
  live,
  normalizeName,
  setStatusById,
  setStatusByIds,
  total,
  updateChanged,
  updateSorts,
  withIds,
  withParent,
  withParents,
  write,
} from './conventions';
import { copyRecords, firstCopy, isAbsent, observeQuery, useObserved } from './observe';

const volumesQuery = (bookId: string, desc = false) =>
  DBManager.volume.query(live, withParent(bookId), ...inOrder(desc));
const volumesOfBooksQuery = (bookIds: readonly string[]) => DBManager.volume.query(live, withParents(bookIds));
const totalVolumesQuery = (bookId: string, desc = false) =>
  DBManager.volume.query(total, withParent(bookId), ...inOrder(desc));

export interface SaveVolumeArgs {
  name?: string;
  brief?: string;
  parentId: string;
}

export interface UpdateVolumeArgs {
  id: string;
  name?: string;
  brief?: string;
}

export const VolumeRepository = {
  findVolumeById: (id: string) => DBManager.volume.find(id),
  findVolumeSafelyById: (id: string) => findSafelyById(DBManager.volume, id),
  findVolumesByIds: (volumeIds: readonly string[]) => findByIds(DBManager.volume, volumeIds),
  findVolumesByParentId: (bookId: string, desc = false) => volumesQuery(bookId, desc).fetch(),
  findVolumesByParentIds: (bookIds: readonly string[]) => volumesOfBooksQuery(bookIds).fetch(),
  findTotalVolumesByParentId: (bookId: string, desc = false) => totalVolumesQuery(bookId, desc).fetch(),
  findVolumeIdsByParentId: (bookId: string) => DBManager.volume.query(live, withParent(bookId)).fetchIds(),
  findVolumeParentIdById: async (id: string) => (await DBManager.volume.find(id)).parentId,
  findPreviousVolume: (id: string) => findNeighbour(DBManager.volume, id, -1),
  findNextVolume: (id: string) => findNeighbour(DBManager.volume, id, 1),
  findFirstVolumeByParentId: (bookId: string) => findEnd(DBManager.volume, bookId, 1),
  findNextVolumeNameByParentId: (bookId: string) => findNextName(DBManager.volume, bookId),

  saveVolume: ({ name, brief, parentId }: SaveVolumeArgs): Promise<string> =>
    write(async () => {
      const sort = await findNextSort(DBManager.volume, parentId);
      const volume = await DBManager.volume.create((row) => {
        row.name = normalizeName(name);
        row.sort = sort;
        row.parentId = parentId;
        row.brief = brief ?? null;
        row.status = RecordStatus.Normal;
      });
      return volume.id;
    }),

  /** The name is always written (absent: "未命名"); the brief only when one is given. */
  updateVolume: ({ id, name, brief }: UpdateVolumeArgs): Promise<void> =>
    write(async () => {
      const volume = await DBManager.volume.find(id);
      await updateChanged<VolumeModel>(volume, { name: normalizeName(name), brief: brief ? brief : undefined });
    }),

  updateVolumesSort: (sorts: Readonly<Record<string, number | undefined>>) => updateSorts(DBManager.volume, sorts),
  trashVolumeById: (id: string) => setStatusById(DBManager.volume, id, RecordStatus.Trash),
  trashVolumesByIds: (volumeIds: readonly string[]) => setStatusByIds(DBManager.volume, volumeIds, RecordStatus.Trash),
  recoverVolumeById: (id: string) => setStatusById(DBManager.volume, id, RecordStatus.Normal),
  deleteVolumeById: (id: string) => setStatusById(DBManager.volume, id, RecordStatus.Delete),
  deleteVolumesByIds: (volumeIds: readonly string[]) => setStatusByIds(DBManager.volume, volumeIds, RecordStatus.Delete),

  observeVolumesByParentIds: (bookIds: readonly string[]) => observeQuery(Tables.volume, volumesOfBooksQuery(bookIds)),

  useVolumeById: (id: string | undefined | null) =>
    useObserved(Tables.volume, isAbsent(id) ? null : () => DBManager.volume.query(withIds([id]), Q.take(1)), [id], firstCopy),
  useVolumesByIds: (volumeIds: readonly string[] | undefined | null) =>
    useObserved(Tables.volume, isAbsent(volumeIds) ? null : () => DBManager.volume.query(withIds(volumeIds)), [volumeIds], copyRecords),
  useVolumesByParentId: (bookId: string | undefined | null, desc = false) =>
    useObserved(Tables.volume, isAbsent(bookId) ? null : () => volumesQuery(bookId, desc), [bookId, desc], copyRecords),
  useVolumeIdsByParentIds: (bookIds: readonly string[] | undefined | null) =>
    useObserved(Tables.volume, isAbsent(bookIds) ? null : () => volumesOfBooksQuery(bookIds), [bookIds], ids),
  useTotalVolumesByParentId: (bookId: string | undefined | null, desc = false) =>
    useObserved(Tables.volume, isAbsent(bookId) ? null : () => totalVolumesQuery(bookId, desc), [bookId, desc], copyRecords),
};
