// Reads what LokiJS's incremental IndexedDB store left behind, one record at a time.
//
// The store keeps a record "loki" (the database and the names of its tables), a record
// "<table>.metadata" per table (its settings and highest internal id) and the rows themselves in
// "<table>.chunk.<n>" (internal ids n*100 to n*100+99). LokiJS gives up on the whole database when
// any record is missing or unreadable, and WatermelonDB then deletes a database whose schema version
// it cannot find. Here each record stands on its own: an unreadable chunk costs its own rows, an
// invalid row costs itself, a lost metadata record is rebuilt from the rows, and the result says
// which records were damaged so that the caller can keep the original aside before repairing it.
import type { AppSchema } from '@nozbe/watermelondb';
import Loki from 'lokijs';
import { chunkKeyParts, mayHoldTextsOutOfLine, withTextsInLine } from './textPieces';

export interface StoredRecord {
  key: IDBValidKey;
  value: unknown;
}

export interface StoredRow {
  $loki: number;
  [column: string]: unknown;
}

interface StoredCollection {
  name: string;
  data: StoredRow[];
  maxId: number;
  [setting: string]: unknown;
}

/** A serialised LokiJS database, as LokiJS's own IndexedDB store hands it to LokiJS. */
export interface StoredLoki {
  collections: StoredCollection[];
  [setting: string]: unknown;
}

export interface AssembledDatabase {
  /** What could be read; null when nothing is stored yet. */
  loki: StoredLoki | null;
  /** Records that were unreadable, held invalid rows, or had to be rebuilt; empty when all was sound. */
  damaged: string[];
}

/** WatermelonDB's own table of settings, which holds the schema version. */
const LOCAL_STORAGE = 'local_storage';
const SCHEMA_VERSION_KEY = '_loki_schema_version';
const CHUNK_SIZE = 100;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

function parse(value: unknown): unknown {
  if (typeof value !== 'string') return undefined;
  try {
    return JSON.parse(value);
  } catch {
    return undefined;
  }
}

/** The settings WatermelonDB gives each table when it creates the database. */
function collectionOptions(name: string, schema: AppSchema): object {
  if (name === LOCAL_STORAGE) return { unique: ['key'], indices: [], disableMeta: true };
  const table = schema.tables[name];
  const indexed = table ? table.columnArray.filter((column) => column.isIndexed).map((column) => column.name) : [];
  return { unique: ['id'], indices: ['_status', ...indexed], disableMeta: true };
}

/** An empty database, or an empty table, serialised as LokiJS serialises it. */
function emptyLoki(dbName: string, collections: [string, object][] = []): StoredLoki {
  const loki = new Loki(dbName, { env: 'NA' });
  for (const [name, options] of collections) loki.addCollection(name, options);
  return JSON.parse(loki.serialize()) as StoredLoki;
}

/** The table with its binary indexes rebuilt: stored ones point at positions in the rows as they were. */
function withRebuiltIndexes(collection: StoredCollection): StoredCollection {
  const loki = new Loki('scratch', { env: 'NA' });
  loki.loadJSONObject({ collections: [collection] }, {});
  loki.getCollection(collection.name)!.ensureAllIndexes(true);
  return (JSON.parse(loki.serialize()) as StoredLoki).collections[0];
}

/** The column whose value identifies a row of that table. */
const uniqueColumn = (name: string) => (name === LOCAL_STORAGE ? 'key' : 'id');

/** Whether `row` is a row LokiJS and WatermelonDB can hold, stored in chunk `chunk`. */
function isValidRow(row: unknown, chunk: number, unique: string): row is StoredRow {
  if (!isObject(row)) return false;
  const id = row.$loki;
  return (
    typeof id === 'number' &&
    Number.isInteger(id) &&
    Math.floor(id / CHUNK_SIZE) === chunk &&
    typeof row[unique] === 'string'
  );
}

export interface AssembledRows {
  /** The valid rows, in ascending internal id. */
  data: StoredRow[];
  /** Keys of the chunks that were unreadable or held invalid rows. */
  damaged: string[];
}

/**
 * The rows of one table from its chunks, taken one chunk at a time in ascending chunk number (so
 * that a long table can be checked in steps): a broken chunk costs its own rows, an invalid row
 * costs itself, and of two rows with the same id the one in the lower chunk is kept.
 */
export class RowAssembly {
  private readonly unique: string;
  private readonly seen = new Set<unknown>();
  private readonly data: StoredRow[] = [];
  private readonly damaged: string[] = [];

  constructor(private readonly name: string) {
    this.unique = uniqueColumn(name);
  }

  /** Takes chunk `chunk`'s rows (null when the chunk is not a list of rows); chunks must come in ascending number. */
  add(chunk: number, rows: unknown[] | null): void {
    const { unique, seen, data } = this;
    let dropped = rows ? 0 : 1;
    // LokiJS stores rows in ascending internal id; one out of order is as invalid as a broken one.
    for (const row of rows ?? []) {
      const last = data.at(-1);
      if (!isValidRow(row, chunk, unique) || seen.has(row[unique]) || (last && last.$loki >= row.$loki)) {
        dropped += 1;
        continue;
      }
      seen.add(row[unique]);
      data.push(row);
    }
    if (dropped > 0) this.damaged.push(`${this.name}.chunk.${chunk}`);
  }

  get result(): AssembledRows {
    return { data: this.data, damaged: this.damaged };
  }
}

/**
 * The rows of one table from its chunks (rows by chunk number; null for a chunk that is not a list
 * of rows): a broken chunk costs its own rows, an invalid row costs itself.
 */
export function assembleRows(name: string, chunks: Map<number, unknown[] | null>): AssembledRows {
  const assembly = new RowAssembly(name);
  for (const [chunk, rows] of [...chunks].sort(([a], [b]) => a - b)) assembly.add(chunk, rows);
  return assembly.result;
}

/** Rows of a stored chunk, or null when it is not a list of rows. */
function chunkRows(value: unknown): unknown[] | null {
  const parsed = parse(value);
  return Array.isArray(parsed) ? parsed : null;
}

/**
 * The data chunks of tables as their records arrive: each chunk's rows (null for a chunk that is
 * not a list of rows) and the pieces of its texts stored out of line.
 */
export class StoredChunks {
  private readonly rows = new Map<string, Map<number, unknown[] | null>>();
  private readonly pieces = new Map<string, Map<number, Map<number, unknown>>>();
  /** "<table>.<chunk>" of the chunks whose rows may keep texts out of line. */
  private readonly outOfLine = new Set<string>();

  /** Takes the record when it is a data chunk or a piece of one; says whether it was. */
  add(key: IDBValidKey, value: unknown): boolean {
    const parts = chunkKeyParts(key);
    if (!parts) return false;
    const { table, chunk, piece } = parts;
    if (piece === null) {
      if (!this.rows.has(table)) this.rows.set(table, new Map());
      this.rows.get(table)!.set(chunk, chunkRows(value));
      if (typeof value === 'string' && mayHoldTextsOutOfLine(value)) this.outOfLine.add(`${table}.${chunk}`);
    } else {
      if (!this.pieces.has(table)) this.pieces.set(table, new Map());
      const ofTable = this.pieces.get(table)!;
      if (!ofTable.has(chunk)) ofTable.set(chunk, new Map());
      ofTable.get(chunk)!.set(piece, value);
    }
    return true;
  }

  tables(): string[] {
    return [...new Set([...this.rows.keys(), ...this.pieces.keys()])];
  }

  /**
   * The rows of `table`'s chunks with their texts back in line; a row missing a piece is invalid.
   * Pieces that no row claims are added to `damaged`.
   */
  of(table: string, damaged: string[]): Map<number, unknown[] | null> {
    const pieces = this.pieces.get(table) ?? new Map<number, Map<number, unknown>>();
    const chunks = new Map<number, unknown[] | null>();
    for (const [chunk, rows] of this.rows.get(table) ?? []) {
      // Most chunks keep every text in line, and a table may have tens of thousands of rows.
      if (!pieces.has(chunk) && !this.outOfLine.has(`${table}.${chunk}`)) {
        chunks.set(chunk, rows);
        continue;
      }
      const inLine = withTextsInLine(rows ?? [], pieces.get(chunk) ?? new Map());
      chunks.set(chunk, rows && inLine.rows);
      const unused = rows ? inLine.unused : [...(pieces.get(chunk)?.keys() ?? [])];
      damaged.push(...unused.map((piece) => `${table}.chunk.${chunk}.${piece}`));
    }
    for (const [chunk, orphans] of pieces) {
      if (!chunks.has(chunk)) damaged.push(...[...orphans.keys()].map((piece) => `${table}.chunk.${chunk}.${piece}`));
    }
    return chunks;
  }
}

/**
 * The data chunks of one table as its records arrive in key order, in which a chunk's pieces
 * follow right after the chunk: each chunk's texts go back in line as soon as its last piece is
 * in, so that no step has more than one chunk to handle.
 */
export class ArrivingChunks {
  /** Rows by chunk number, texts in line (null for a chunk that is not a list of rows). */
  readonly chunks = new Map<number, unknown[] | null>();
  /** Pieces that no row claims. */
  readonly damaged: string[] = [];
  private current: { chunk: number; records: StoredChunks } | null = null;

  constructor(private readonly table: string) {}

  /** Takes the next record of the table; others are ignored. */
  add(key: IDBValidKey, value: unknown): void {
    const parts = chunkKeyParts(key);
    if (parts?.table !== this.table) return;
    if (this.current?.chunk !== parts.chunk) this.end();
    this.current ??= { chunk: parts.chunk, records: new StoredChunks() };
    this.current.records.add(key, value);
  }

  /** Ends the chunk under way: call it once the last record is in. */
  end(): void {
    if (!this.current) return;
    for (const [chunk, rows] of this.current.records.of(this.table, this.damaged)) this.chunks.set(chunk, rows);
    this.current = null;
  }
}

export function assembleStoredDatabase(dbName: string, records: StoredRecord[], schema: AppSchema): AssembledDatabase {
  if (records.length === 0) return { loki: null, damaged: [] };
  const damaged: string[] = [];
  let stub: StoredLoki | null = null;
  const metadata = new Map<string, StoredCollection | null>();
  const chunks = new StoredChunks();

  for (const { key, value } of records) {
    // Data chunks are parsed by their own kind.
    const parsed = chunkKeyParts(key) ? undefined : parse(value);
    const parts = String(key).split('.');
    if (key === 'loki' && isObject(parsed) && Array.isArray(parsed.collections)) {
      stub = parsed as StoredLoki;
    } else if (parts.length === 2 && parts[1] === 'metadata') {
      metadata.set(parts[0], isObject(parsed) && parsed.name === parts[0] ? (parsed as StoredCollection) : null);
    } else if (!chunks.add(key, value)) {
      damaged.push(String(key));
    }
  }
  if (!stub) {
    if (!damaged.includes('loki')) damaged.push('loki');
    stub = emptyLoki(dbName);
  }

  const listed = stub.collections.filter(isObject).map((collection) => String(collection.name));
  const names = [...new Set([...listed, ...metadata.keys(), ...chunks.tables(), ...Object.keys(schema.tables), LOCAL_STORAGE])];
  const collections = names.map((name) => {
    let damagedHere = false;
    let collection = metadata.get(name);
    if (!collection) {
      damaged.push(`${name}.metadata`);
      damagedHere = true;
      collection = emptyLoki(dbName, [[name, collectionOptions(name, schema)]]).collections[0];
    }
    const storedMaxId = typeof collection.maxId === 'number' ? collection.maxId : 0;
    const rows = assembleRows(name, chunks.of(name, damaged));
    const data = rows.data;
    if (rows.damaged.length > 0) {
      damaged.push(...rows.damaged);
      damagedHere = true;
    }
    if (name === LOCAL_STORAGE && !data.some((row) => row.key === SCHEMA_VERSION_KEY)) {
      // Without it WatermelonDB takes the database for a new one and deletes it.
      damaged.push(`${name}.${SCHEMA_VERSION_KEY}`);
      damagedHere = true;
      data.push({ $loki: Math.max(storedMaxId, data.at(-1)?.$loki ?? 0) + 1, key: SCHEMA_VERSION_KEY, value: String(schema.version) });
    }
    const maxId = Math.max(storedMaxId, data.at(-1)?.$loki ?? 0);
    const assembled = { ...collection, data, maxId };
    return damagedHere ? withRebuiltIndexes(assembled) : assembled;
  });
  return { loki: { ...stub, collections }, damaged };
}
