// The repositories' hooks: observe one query with its table's observed columns and hand out
// detached copies, so that screens can never change a stored record by accident.
import type { Model, Query } from '@nozbe/watermelondb';
import type { Observable } from 'rxjs';
import { useDatabase } from '@nozbe/watermelondb/react';
import { useEffect, useState } from 'react';
import { observedColumns, type TableName } from '../schema';
import { keepFirstAnswer, keepIfEqual, takeFirstAnswer } from './firstAnswers';

/** A record's fields (id, columns, dates) as a plain object. */
export type RecordCopy<M extends Model> = Omit<M, keyof Model> & Pick<Model, 'id'>;

const camelCase = (column: string) => column.replace(/_([a-z])/g, (_, letter: string) => letter.toUpperCase());

export function copyRecord<M extends Model>(record: M): RecordCopy<M> {
  const copy: Record<string, unknown> = { id: record.id };
  for (const column of Object.keys(record.collection.schema.columns)) {
    const key = camelCase(column);
    const value = (record as unknown as Record<string, unknown>)[key];
    copy[key] = value instanceof Date ? new Date(value.getTime()) : value;
  }
  return copy as RecordCopy<M>;
}

export const copyRecords = <M extends Model>(records: M[]): RecordCopy<M>[] => records.map(copyRecord);

/** An id or list argument that a hook treats as "not yet known". */
export function isAbsent(value: unknown): value is undefined | null | '' {
  return value === undefined || value === null || value === '';
}

/** The query's records, again whenever a row joins or leaves it or one of the table's observed columns changes. */
export function observeQuery<M extends Model>(table: TableName, query: Query<M>): Observable<M[]> {
  return query.observeWithColumns(observedColumns(table));
}

/** Reads `map` of the query's records now, for the first hook that observes it under `key` (see useObserved). */
export async function prefetchObserved<M extends Model, V>(key: string, query: Query<M>, map: (records: M[]) => V): Promise<void> {
  const database = query.collection.database;
  keepFirstAnswer(database, key, map(await query.fetch()));
}

/**
 * Observes `query()` (nothing while it is null) and keeps `map` of each emission. Subscribes
 * again when one of `deps` or the provided database changes. With `prefetched`, it starts from the
 * answer `prefetchObserved` read under that key, if that came before this hook's first render.
 */
export function useObserved<M extends Model, V>(
  table: TableName,
  query: (() => Query<M>) | null,
  deps: readonly unknown[],
  map: (records: M[]) => V,
  prefetched?: string,
): V | undefined {
  const database = useDatabase();
  const [value, setValue] = useState<V | undefined>(() =>
    prefetched === undefined ? undefined : takeFirstAnswer<V>(database, prefetched),
  );
  useEffect(() => {
    if (!query) {
      setValue(undefined);
      return undefined;
    }
    // Only a first answer after one read ahead is compared: those are copies, while other hooks may
    // map to the live records, which change in place and are the same objects on every answer.
    let answeringReadAhead = prefetched !== undefined;
    const subscription = observeQuery(table, query()).subscribe((records) => {
      const next = map(records);
      setValue(answeringReadAhead ? keepIfEqual<V | undefined>(next) : () => next);
      answeringReadAhead = false;
    });
    return () => subscription.unsubscribe();
  }, [database, ...deps]);
  return value;
}

export const firstCopy = <M extends Model>(records: M[]): RecordCopy<M> | undefined =>
  records[0] ? copyRecord(records[0]) : undefined;
