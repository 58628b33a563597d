// What every repository shares: status words, list order, naming of new rows, lookups, and
// mutations that write only rows whose values change (an unchanged row keeps its `updated_at`
// and is not sent by the next sync).
import { Q, type Collection, type Model, type Query } from '@nozbe/watermelondb';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import { incrementName } from '../incrementName';
import type { BaseModel, NamedModel } from '../models';

export const UNNAMED = '未命名';

export const live = Q.where('status', RecordStatus.Normal);
export const trashed = Q.where('status', RecordStatus.Trash);
export const total = Q.where('status', Q.notEq(RecordStatus.Delete));

/** `sort`, then `created_at`; both descending when `desc`. */
export function inOrder(desc = false): Q.Clause[] {
  const direction = desc ? Q.desc : Q.asc;
  return [Q.sortBy('sort', direction), Q.sortBy('created_at', direction)];
}

export const withParent = (parentId: string) => Q.where('parent_id', parentId);
export const withParents = (parentIds: readonly string[]) => Q.where('parent_id', Q.oneOf([...parentIds]));
export const withIds = (ids: readonly string[]) => Q.where('id', Q.oneOf([...ids]));

/** Runs one write transaction on the open database's write queue. */
export function write<T>(work: () => Promise<T>, description?: string): Promise<T> {
  return DBManager.database.write(work, description);
}

export function normalizeName(name: string | undefined | null): string {
  const trimmed = (name ?? '').trim();
  return trimmed === '' ? UNNAMED : trimmed;
}

export async function findLastSibling<M extends NamedModel>(
  collection: Collection<M>,
  parentId: string,
): Promise<M | undefined> {
  const [last] = await collection.query(live, withParent(parentId), ...inOrder(true), Q.take(1)).fetch();
  return last;
}

export async function findNextSort<M extends NamedModel>(collection: Collection<M>, parentId: string): Promise<number> {
  const last = await findLastSibling(collection, parentId);
  return last ? last.sort + 1 : 0;
}

export async function findNextName<M extends NamedModel>(collection: Collection<M>, parentId: string): Promise<string | undefined> {
  const last = await findLastSibling(collection, parentId);
  return last ? incrementName(last.name) : undefined;
}

export function findSafelyById<M extends Model>(collection: Collection<M>, id: string): Promise<M[]> {
  return collection.query(Q.where('id', id), Q.take(1)).fetch();
}

export function findByIds<M extends Model>(collection: Collection<M>, ids: readonly string[]): Promise<M[]> {
  return collection.query(withIds(ids)).fetch();
}

/** Strict sibling order: `sort`, then `created_at`, then id, so no two rows tie. */
export function compareStrictly(a: NamedModel, b: NamedModel): number {
  return a.sort - b.sort || a.createdAt.getTime() - b.createdAt.getTime() || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

/** The live sibling just before (-1) or after (+1) the row in strict order. Rejects when the row is missing. */
export async function findNeighbour<M extends NamedModel>(collection: Collection<M>, id: string, step: -1 | 1): Promise<M[]> {
  const row = await collection.find(id);
  const siblings = await collection.query(live, withParent(row.parentId)).fetch();
  let best: M | undefined;
  for (const sibling of siblings) {
    if (sibling.id === row.id || Math.sign(compareStrictly(sibling, row)) !== step) continue;
    if (!best || Math.sign(compareStrictly(sibling, best)) === -step) best = sibling;
  }
  return best ? [best] : [];
}

/** The first (+1) or last (-1) live row under the parent in strict order, as a list of at most one. */
export async function findEnd<M extends NamedModel>(collection: Collection<M>, parentId: string, end: 1 | -1): Promise<M[]> {
  const rows = await collection.query(live, withParent(parentId)).fetch();
  let best: M | undefined;
  for (const row of rows) if (!best || Math.sign(compareStrictly(row, best)) === -end) best = row;
  return best ? [best] : [];
}

type Writable<M> = Partial<Omit<M, keyof Model | 'createdAt' | 'updatedAt'>>;

/** Inside a write: updates the row with those of the values that differ; nothing when none does. */
export async function updateChanged<M extends Model>(record: M, values: Writable<M>): Promise<void> {
  const changed = Object.entries(values).filter(([key, value]) => value !== undefined && record[key as keyof M] !== value);
  if (changed.length === 0) return;
  await record.update((row) => {
    for (const [key, value] of changed) (row as Record<string, unknown>)[key] = value;
  });
}

/** Inside a write: sets the status of those rows that have another one, in one batch. */
export async function setStatus(records: readonly BaseModel[], status: RecordStatus): Promise<void> {
  const changing = records.filter((record) => record.status !== status);
  if (changing.length === 0) return;
  await DBManager.database.batch(
    changing.map((record) =>
      record.prepareUpdate((row) => {
        row.status = status;
      }),
    ),
  );
}

export function setStatusById<M extends BaseModel>(collection: Collection<M>, id: string, status: RecordStatus): Promise<void> {
  return write(async () => setStatus([await collection.find(id)], status));
}

export function setStatusByIds<M extends BaseModel>(collection: Collection<M>, ids: readonly string[], status: RecordStatus): Promise<void> {
  return write(async () => setStatus(await findByIds(collection, ids), status));
}

export function setStatusByQuery<M extends BaseModel>(query: () => Query<M>, status: RecordStatus): Promise<void> {
  return write(async () => setStatus(await query().fetch(), status));
}

/** Gives each listed row its new `sort` when the value is defined and differs. */
export function updateSorts<M extends NamedModel>(collection: Collection<M>, sorts: Readonly<Record<string, number | undefined>>): Promise<void> {
  return write(async () => {
    const rows = await findByIds(collection, Object.keys(sorts));
    const changing = rows.filter((row) => sorts[row.id] !== undefined && sorts[row.id] !== row.sort);
    if (changing.length === 0) return;
    await DBManager.database.batch(
      changing.map((row) =>
        row.prepareUpdate((r) => {
          r.sort = sorts[row.id] as number;
        }),
      ),
    );
  });
}

export function ids(records: readonly Model[]): string[] {
  return records.map((record) => record.id);
}
