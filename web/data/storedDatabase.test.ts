// @vitest-environment node
import Loki from 'lokijs';
import IncrementalIndexedDBAdapter from 'lokijs/src/incremental-indexeddb-adapter';
import { describe, expect, it } from 'vitest';
import { schema } from './schema';
import { ArrivingChunks, assembleStoredDatabase, StoredChunks, type StoredRecord } from './storedDatabase';

type Row = { $loki?: number; id?: string; key?: string; value?: string; name?: string; _status?: string };
type Records = { key: string; value: string }[];

/** What LokiJS's own store writes for a database as WatermelonDB sets it up, with 150 books. */
function storedRecords(): Records {
  const loki = new Loki('quarn_db', { env: 'NA' });
  for (const table of Object.keys(schema.tables)) loki.addCollection(table, { unique: ['id'], indices: ['_status'], disableMeta: true });
  loki.addCollection('local_storage', { unique: ['key'], indices: [], disableMeta: true });
  loki.getCollection('local_storage')!.insert({ key: '_loki_schema_version', value: '1' });
  const books = loki.getCollection('t_book')!;
  for (let i = 0; i < 150; i++) books.insert({ id: `b${i}`, _status: i % 2 ? 'synced' : 'created', name: `书${i}` });
  const records: Records = [];
  const copy = (loki as unknown as { copy(options: object): unknown }).copy({ removeNonSerializable: true });
  new IncrementalIndexedDBAdapter()._putInChunks({ put: (record) => records.push(record), delete: () => undefined }, copy, false, {});
  return records;
}

const without = (key: string) => (records: Records) => records.filter((record) => record.key !== key);
const changing = (key: string, change: (value: string) => string) => (records: Records) =>
  records.map((record) => (record.key === key ? { ...record, value: change(record.value) } : record));
const editRows = (edit: (rows: (Row | null)[]) => void) => (value: string) => {
  const rows = JSON.parse(value);
  edit(rows);
  return JSON.stringify(rows);
};

/** Loads the assembled database the way LokiJS does, and reads it the way WatermelonDB does. */
function open(records: StoredRecord[]) {
  const { loki, damaged } = assembleStoredDatabase('quarn_db', records, schema);
  const db = new Loki('quarn_db', { env: 'NA' });
  db.loadJSONObject(loki!, {});
  const books = db.getCollection('t_book') as unknown as {
    data: Row[];
    maxId: number;
    find(query: object): Row[];
    by(field: string, value: string): Row | undefined;
  };
  const local = db.getCollection('local_storage') as unknown as { by(field: string, value: string): Row | undefined };
  return {
    damaged,
    bookIds: books.data.map((row) => row.id),
    // Through the unique and the binary index, which must match the rows that are left.
    created: books.find({ _status: { $eq: 'created' } }).length,
    found: books.by('id', 'b120')?.name,
    maxId: books.maxId,
    schemaVersion: local.by('key', '_loki_schema_version')?.value,
    tables: (db as unknown as { collections: { name: string }[] }).collections.map((collection) => collection.name).sort(),
  };
}

/** Stores the name of row `index` of a book chunk out of line, in `pieces` (a missing one left out). */
const nameOutOfLine = (chunk: number, index: number, pieces: (string | undefined)[]) => (records: Records) => [
  ...changing(`t_book.chunk.${chunk}`, editRows((rows) => void (rows[index]!.name = { pieces: pieces.length } as unknown as string)))(records),
  ...pieces.flatMap((value, i) => (value === undefined ? [] : [{ key: `t_book.chunk.${chunk}.${i}`, value }])),
];

const ids = (from: number, to: number) => Array.from({ length: to - from }, (_, i) => `b${from + i}`);

describe('assembleStoredDatabase', () => {
  it('reads nothing stored as a new database', () => {
    expect(assembleStoredDatabase('quarn_db', [], schema)).toEqual({ loki: null, damaged: [] });
  });

  it.each<[string, (records: Records) => StoredRecord[], string[], string[], number]>([
    ['a sound database', (records) => records, [], ids(0, 150), 75],
    ['a truncated chunk costs its own rows', changing('t_book.chunk.0', (value) => value.slice(0, value.length / 2)), ['t_book.chunk.0'], ids(99, 150), 25],
    [
      'invalid rows cost only themselves',
      changing('t_book.chunk.0', editRows((rows) => {
        rows[3] = null;
        rows[5]!.id = 'b4';
        delete rows[8]!.$loki;
        rows[9]!.$loki = 250;
      })),
      ['t_book.chunk.0'],
      ids(0, 150).filter((id) => !['b3', 'b5', 'b8', 'b9'].includes(id)),
      74,
    ],
    ['the database record lost', without('loki'), ['loki'], ids(0, 150), 75],
    ['a table record lost', without('t_book.metadata'), ['t_book.metadata'], ids(0, 150), 75],
    ['the schema version lost', without('local_storage.chunk.0'), ['local_storage._loki_schema_version'], ids(0, 150), 75],
    ['a name stored out of line', nameOutOfLine(1, 20, ['书', '12', '0']), [], ids(0, 150), 75],
    ['a piece of a name lost', nameOutOfLine(0, 5, ['书', undefined]), ['t_book.chunk.0'], ids(0, 150).filter((id) => id !== 'b5'), 75],
    ['every piece of a name lost', nameOutOfLine(0, 5, [undefined, undefined]), ['t_book.chunk.0'], ids(0, 150).filter((id) => id !== 'b5'), 75],
    ['a piece that no row claims', (records) => [...records, { key: 't_book.chunk.1.0', value: '书' }], ['t_book.chunk.1.0'], ids(0, 150), 75],
    ['a record of no known kind', (records) => [...records, { key: 'stray', value: 'x' }, { key: 't_book.chunk.7', value: '{}' }], ['stray', 't_book.chunk.7'], ids(0, 150), 75],
  ])('%s', (_, damage, damaged, bookIds, created) => {
    const read = open(damage(storedRecords()));
    expect(read.damaged).toEqual(damaged);
    expect(read.bookIds).toEqual(bookIds);
    expect(read.created).toBe(created);
    expect(read.found).toBe('书120');
    expect(read.maxId).toBe(150);
    expect(read.schemaVersion).toBe('1');
    expect(read.tables).toEqual([...Object.keys(schema.tables), 'local_storage'].sort());
  });
});

describe('ArrivingChunks', () => {
  // Records as IndexedDB hands them over, by key: chunk 10 before chunk 2, each piece right after its chunk.
  const rows = (chunk: number, names: unknown[]) => JSON.stringify(names.map((name, i) => ({ $loki: chunk * 100 + i, id: `c${chunk}-${i}`, name })));
  const outOfLine = { pieces: 2 };
  it.each<[string, StoredRecord[]]>([
    ['rows in line', [{ key: 't_content.chunk.0', value: rows(0, ['甲']) }, { key: 't_content.chunk.10', value: rows(10, ['乙']) }, { key: 't_content.chunk.2', value: rows(2, ['丙']) }]],
    [
      'texts out of line in several chunks',
      [
        { key: 't_content.chunk.1', value: rows(1, [outOfLine, '丁']) },
        { key: 't_content.chunk.1.0', value: '戊' },
        { key: 't_content.chunk.1.1', value: '己' },
        { key: 't_content.chunk.10', value: rows(10, ['庚', outOfLine]) },
        { key: 't_content.chunk.10.0', value: '辛' },
        { key: 't_content.chunk.10.1', value: '壬' },
      ],
    ],
    [
      'a missing piece, pieces of a missing chunk, a chunk that is not a list',
      [
        { key: 't_content.chunk.1', value: rows(1, [outOfLine]) },
        { key: 't_content.chunk.1.1', value: '己' },
        { key: 't_content.chunk.3.0', value: '癸' },
        { key: 't_content.chunk.4', value: '{' },
        { key: 't_content.chunk.4.0', value: '子' },
      ],
    ],
  ])('reads %s as all records at once would', (_, records) => {
    const whole = new StoredChunks();
    for (const { key, value } of records) whole.add(key, value);
    const wholeDamaged: string[] = [];
    const expected = whole.of('t_content', wholeDamaged);

    const arriving = new ArrivingChunks('t_content');
    for (const { key, value } of records) arriving.add(key, value);
    arriving.end();
    expect(arriving.chunks).toEqual(expected);
    expect([...arriving.damaged].sort()).toEqual([...wholeDamaged].sort());
  });
});
