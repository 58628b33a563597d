// The local database: eleven tables, version 1. No column is indexed.
import { appSchema, tableSchema, type ColumnSchema } from '@nozbe/watermelondb';
import { schemaMigrations } from '@nozbe/watermelondb/Schema/migrations';

export const Tables = {
  book: 't_book',
  volume: 't_volume',
  chapter: 't_chapter',
  content: 't_content',
  outline: 't_outline',
  setup: 't_setup',
  statistics: 't_statistics',
  backup: 't_backup',
  sensitiveWords: 't_sensitive_words',
  preference: 't_preference',
  note: 't_note',
} as const;

export type TableName = (typeof Tables)[keyof typeof Tables];

const string = (name: string, isOptional = false): ColumnSchema =>
  isOptional ? { name, type: 'string', isOptional } : { name, type: 'string' };
const number = (name: string): ColumnSchema => ({ name, type: 'number' });

const baseColumns = [number('status'), number('created_at'), number('updated_at')];
const namedColumns = [...baseColumns, string('name'), number('sort'), string('parent_id')];

/** Columns of each table in schema order. */
export const tableColumns: Record<TableName, ColumnSchema[]> = {
  t_book: [...namedColumns, string('brief', true), string('cover', true), number('type')],
  t_volume: [...namedColumns, string('brief', true)],
  t_chapter: [...namedColumns, number('count')],
  t_content: [...baseColumns, string('content', true)],
  t_outline: [...namedColumns, string('content', true)],
  t_setup: [...namedColumns, string('brief', true)],
  t_statistics: [
    string('day'),
    string('device'),
    number('device_type'),
    number('input_device_type'),
    number('count'),
    number('time'),
    number('thinking_time'),
    number('status'),
    number('created_at'),
    number('updated_at'),
  ],
  t_backup: [string('record_id'), number('created_at'), string('content', true)],
  t_sensitive_words: [...baseColumns, string('name'), string('type')],
  t_preference: [...baseColumns, string('value', true)],
  t_note: [...namedColumns, string('color'), string('images', true), number('type')],
};

export const schema = appSchema({
  version: 1,
  tables: Object.values(Tables).map((name) => tableSchema({ name, columns: tableColumns[name] })),
});

export const migrations = schemaMigrations({ migrations: [] });

/**
 * Columns whose change makes a hook emit again. Chapters and contents also watch their sync
 * state, so their hooks follow a sync that marks them synced.
 */
export function observedColumns(table: TableName): string[] {
  const columns = tableColumns[table].map((column) => column.name);
  return table === Tables.chapter || table === Tables.content ? [...columns, '_status'] : columns;
}
