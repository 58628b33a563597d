// The IndexedDB store under the local database. It never deletes a stored database, and it opens
// a damaged one instead of giving up on it: the damaged original is first copied, as far as it can
// be read, into a database of its own beside it, then what could be read is written back, in one
// transaction.
//
// Opening reads every table but the chapter texts and backups; those are read afterwards
// (`loadTextTables`), a chunk per task, while the first screen is already up; their rows are then
// checked and indexed in steps, the page taking its turn between them. Until then the
// database must not write them: a save that rewrote everything from memory would delete them.
// A read of some chapters' rows need not wait for all of them: `readChapters` reads the chunks
// that hold those chapters first.
import type { AppSchema } from '@nozbe/watermelondb';
import Loki, { type UniqueIndex } from 'lokijs';
import type { IdbChunkStore, PutInChunksResult } from 'lokijs/src/incremental-indexeddb-adapter';
import { pageTurns, type Pause } from '../foundation/pageTurns';
import { asError } from './databaseStatus';
import { CHAPTER_CHUNKS, CHAPTER_COLUMN, chapterChunksOf, storedChapterChunks, type ChapterChunks } from './chapterChunks';
import {
  ArrivingChunks,
  assembleRows,
  assembleStoredDatabase,
  RowAssembly,
  StoredChunks,
  type AssembledRows,
  type StoredLoki,
  type StoredRecord,
  type StoredRow,
} from './storedDatabase';
import { TEXT_TABLES } from './textChunks';
import { OutOfLineTextAdapter } from './textPieces';

/** The one object store of LokiJS's incremental IndexedDB store. */
const STORE = 'LokiIncrementalData';

const request = <T>(r: IDBRequest<T>) =>
  new Promise<T>((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(asError(r.error));
  });

const completion = (tx: IDBTransaction) =>
  new Promise<void>((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(asError(tx.error ?? new Error('IndexedDB transaction aborted')));
  });

/**
 * Hands `each` every record of the store in `range` (all when absent), in key order, read one at a
 * time: a request for several records never finishes when the web view cannot deserialise one of
 * them. Such a record comes back without its value, which makes it a damaged record like any other
 * that cannot be read.
 */
function eachRecord(idb: IDBDatabase, range: IDBKeyRange | undefined, each: (record: StoredRecord) => void): Promise<void> {
  return new Promise((resolve, reject) => {
    const reading = idb.transaction(STORE, 'readonly').objectStore(STORE).openCursor(range);
    reading.onsuccess = () => {
      const cursor = reading.result;
      if (!cursor) return resolve();
      each(valueAt(cursor));
      cursor.continue();
    };
    reading.onerror = () => reject(asError(reading.error));
  });
}

async function readRecords(idb: IDBDatabase, range?: IDBKeyRange): Promise<StoredRecord[]> {
  const records: StoredRecord[] = [];
  await eachRecord(idb, range, (record) => records.push(record));
  return records;
}

/** The keys of a table's data chunks, "<table>.chunk.<n>". */
const chunkKeys = (table: string) => IDBKeyRange.bound(`${table}.chunk.`, `${table}.chunk.\uffff`);

/** The key ranges between the text tables' chunks: everything the first screen may need. */
function rangesBesideTexts(): IDBKeyRange[] {
  const texts = [...TEXT_TABLES].sort().map(chunkKeys);
  const ranges = [IDBKeyRange.upperBound(texts[0].lower, true)];
  for (let i = 1; i < texts.length; i++) ranges.push(IDBKeyRange.bound(texts[i - 1].upper, texts[i].lower, true, true));
  ranges.push(IDBKeyRange.lowerBound(texts.at(-1)!.upper, true));
  return ranges;
}

/** The chunk number of a data chunk's key, or of one of its pieces. */
const chunkNumber = (key: IDBValidKey) => Number(String(key).split('.')[2]);

/** The records of one data chunk: the chunk and the pieces of its texts. */
const chunkRecords = (table: string, chunk: number) => IDBKeyRange.bound(`${table}.chunk.${chunk}`, `${table}.chunk.${chunk}.\uffff`);

/** How far a text table has been read. */
interface TextTableReading {
  /** Its chapters' chunks as last stored; null when the table was stored without them. */
  chapters: ChapterChunks | null;
  /** Chunks read ahead of the rest for a chapter, each resolving to whether its rows went in. */
  early: Map<number, Promise<boolean>>;
  /** Whether every row is in. */
  done: boolean;
}

/** What LokiJS keeps of a table in memory, as far as loading rows into it goes. */
interface LoadedCollection {
  data: StoredRow[];
  maxId: number;
  idIndex: number[] | null;
  constraints: { unique: Record<string, UniqueIndex> };
  dirty: boolean;
  dirtyIds: number[];
  ensureId(): void;
  ensureUniqueIndex(field: string): unknown;
  flagBinaryIndexesDirty(): void;
}

export interface LoadedLoki {
  getCollection(name: string): unknown;
  saveDatabase(callback: (error?: unknown) => void): void;
}

/** What LokiJS finds a table's rows by: their internal ids in row order, and the rows by id. */
interface RowIndexes {
  idIndex: number[];
  unique: UniqueIndex;
}

/**
 * Puts `rows` into a table that was opened without them, in place of those of the chunks
 * `replaced`, with `indexes` built for them beforehand or, without, built here.
 */
function putRows(
  collection: LoadedCollection,
  rows: StoredRow[],
  replaced: ReadonlySet<number> = new Set(),
  chunkSize = 0,
  indexes: RowIndexes | null = null,
): void {
  // Writes to the table wait for its rows, so it holds nothing else yet; should it, keep both in order.
  const kept = replaced.size ? collection.data.filter((row) => !replaced.has(Math.floor(row.$loki / chunkSize))) : collection.data;
  collection.data = kept.length ? [...rows, ...kept].sort((a, b) => a.$loki - b.$loki) : rows;
  collection.maxId = Math.max(collection.maxId, rows.at(-1)?.$loki ?? 0);
  if (indexes && kept.length === 0) {
    collection.idIndex = indexes.idIndex;
    collection.constraints.unique.id = indexes.unique;
  } else {
    collection.idIndex = null;
    collection.ensureId();
    collection.ensureUniqueIndex('id');
  }
  // Rebuilt when a query first needs them.
  collection.flagBinaryIndexesDirty();
}

/**
 * A text table's rows from its chunks, checked a chunk at a time, and the indexes LokiJS finds
 * them by, built a row at a time, the page taking its turn between pieces of `pause`'s length:
 * done in one task, tens of thousands of backups held the page for 100 ms and more.
 */
async function assembleInSteps(table: string, chunks: ReadonlyMap<number, unknown[] | null>, pause: Pause): Promise<{ rows: AssembledRows; indexes: RowIndexes }> {
  const assembly = new RowAssembly(table);
  for (const chunk of [...chunks.keys()].sort((a, b) => a - b)) {
    assembly.add(chunk, chunks.get(chunk)!);
    await pause();
  }
  const rows = assembly.result;
  const idIndex: number[] = [];
  // Empty, of the kind LokiJS keeps: filled here a row at a time.
  const unique = new Loki.Collection(table).ensureUniqueIndex('id');
  for (const row of rows.data) {
    idIndex.push(row.$loki);
    unique.set(row);
    if (idIndex.length % 500 === 0) await pause();
  }
  return { rows, indexes: { idIndex, unique } };
}

function valueAt(cursor: IDBCursorWithValue): StoredRecord {
  try {
    return cursor.value as StoredRecord;
  } catch {
    // The web view throws when it reads a value it cannot deserialise.
    return { key: cursor.primaryKey, value: undefined };
  }
}

/**
 * Copies `records` unchanged into a new database named after `dbName` (one that could not be read
 * by its key alone); resolves to its name.
 */
async function keepAside(dbName: string, records: StoredRecord[]): Promise<string> {
  const name = `${dbName}-damaged-${new Date().toISOString()}`;
  const opening = indexedDB.open(name, 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore(STORE, { keyPath: 'key' });
  const copy = await request(opening);
  try {
    const tx = copy.transaction(STORE, 'readwrite');
    const done = completion(tx);
    for (const record of records) tx.objectStore(STORE).put(record);
    await done;
  } finally {
    copy.close();
  }
  return name;
}

export class IndexedDbStore extends OutOfLineTextAdapter {
  /** Whether the last load found nothing stored: only then may WatermelonDB start the database afresh. */
  private storedNothing = false;
  /** What the load read before the texts, kept until they are read: a damaged text chunk keeps it aside with them. */
  private readBeforeTexts: StoredRecord[] | null = null;
  /** The text tables being read after opening. */
  private readonly reading = new Map<string, TextTableReading>();
  /** The opened database, once the text tables are being read into it (never, when they were read with the rest). */
  private readonly opened: Promise<LoadedLoki>;
  private open: (loki: LoadedLoki) => void = () => undefined;

  /** `onRepaired` hears of a damaged database that was opened, and where its original was kept. */
  constructor(
    private readonly schema: AppSchema,
    private readonly onRepaired: (keptAs: string, damaged: string[]) => void,
  ) {
    super();
    this.opened = new Promise((resolve) => (this.open = resolve));
  }

  override loadDatabase(dbName: string, callback: (result: unknown) => void): void {
    if (this.operationInProgress) throw new Error('Error while loading database - another operation is already in progress');
    this.operationInProgress = true;
    this.load(dbName).then(
      (loki) => {
        this.operationInProgress = false;
        callback(loki);
      },
      (error: unknown) => {
        this.operationInProgress = false;
        callback(asError(error));
      },
    );
  }

  /**
   * WatermelonDB "resets" a database whose schema version it cannot find, and LokiJS deletes one
   * it finds without its object store. Neither is allowed to delete a database that holds data.
   */
  override deleteDatabase(_dbName: string, callback?: (result: unknown) => void): void {
    callback?.({ success: this.storedNothing });
  }

  /** Whether the text tables are still to be read: until then they hold none of their stored rows. */
  get textsPending(): boolean {
    return this.readBeforeTexts !== null;
  }

  /**
   * A save that rewrites every chunk from memory (LokiJS's answer to another writer) would
   * delete the texts not read yet; it fails instead, and the next save tries again.
   */
  override _putInChunks(store: IdbChunkStore, loki: Loki, incremental: boolean, ...rest: unknown[]): PutInChunksResult {
    if (!incremental && this.textsPending) throw new Error('The chapter texts are not read yet; the database is not written whole');
    // A text table's settings go with its chapters' chunks, listed from the whole table.
    for (const collection of (loki as unknown as { collections: (LoadedCollection & { name: string })[] }).collections) {
      const column = CHAPTER_COLUMN[collection.name];
      const written = collection.dirty || collection.dirtyIds.length > 0 || !incremental;
      if (column && written && this.reading.get(collection.name)?.done !== false) {
        Object.assign(collection, { [CHAPTER_CHUNKS]: chapterChunksOf(collection.data, column, this.chunkSize) });
      }
    }
    return super._putInChunks(store, loki, incremental, ...rest);
  }

  /**
   * Reads the rows of `chapters` in the text table `table` into the opened database ahead of the
   * rest of the table; resolves to whether they are all in (false when the table was stored
   * without its chapters' chunks, or one of them is damaged: then they come with the whole table).
   */
  async readChapters(table: string, chapters: readonly string[]): Promise<boolean> {
    // Asked for as soon as the database is asked for anything; the tables' lists are known once it has opened.
    const loki = await this.opened;
    const reading = this.reading.get(table);
    if (!reading?.chapters) return false;
    const chunks = new Set(chapters.flatMap((chapter) => reading.chapters![chapter] ?? []));
    const read = await Promise.all([...chunks].map((chunk) => this.readChunkEarly(loki, table, chunk, reading)));
    return reading.done || read.every(Boolean);
  }

  private readChunkEarly(loki: LoadedLoki, table: string, chunk: number, reading: TextTableReading): Promise<boolean> {
    let read = reading.early.get(chunk);
    if (!read) {
      read = (async () => {
        const stored = new StoredChunks();
        await eachRecord(this.idb!, chunkRecords(table, chunk), ({ key, value }) => stored.add(key, value));
        const damaged: string[] = [];
        const rows = assembleRows(table, stored.of(table, damaged));
        if (damaged.length > 0 || rows.damaged.length > 0) return false;
        // Once the whole table is in, these rows are in with it.
        if (!reading.done) putRows(loki.getCollection(table) as LoadedCollection, rows.data);
        return true;
      })();
      reading.early.set(chunk, read);
    }
    return read;
  }

  private async load(dbName: string): Promise<StoredLoki | null> {
    const idb = await this.openIdb(dbName);
    const besideTexts: StoredRecord[] = [];
    for (const range of rangesBesideTexts()) besideTexts.push(...(await readRecords(idb, range)));
    const first = assembleStoredDatabase(dbName, besideTexts, this.schema);
    if (first.loki && first.damaged.length === 0) {
      this.storedNothing = false;
      this.readBeforeTexts = besideTexts;
      for (const table of TEXT_TABLES) {
        const metadata = first.loki.collections.find((collection) => collection.name === table);
        this.reading.set(table, { chapters: storedChapterChunks(metadata), early: new Map(), done: false });
      }
      this.rememberVersions(first.loki);
      return first.loki;
    }
    // Nothing stored, or something damaged: read and repair it all at once.
    const records = await readRecords(idb);
    const { loki, damaged } = assembleStoredDatabase(dbName, records, this.schema);
    this.storedNothing = loki === null;
    if (loki && damaged.length > 0) {
      const keptAs = await keepAside(dbName, records);
      await this.writeWhole(idb, dbName, loki);
      this.onRepaired(keptAs, damaged);
    }
    return loki;
  }

  /**
   * Reads the chapter texts and backups into the opened database `loki`, one stored chunk per
   * task, a table at a time; `onTableRead` hears of each table once its rows are in. A damaged
   * chunk costs its own rows, as on opening: the original is kept aside first (once, before any
   * text of it can have been written), and the chunk is stored again as far as it could be read
   * before its table counts as read.
   */
  async loadTextTables(dbName: string, loki: LoadedLoki, onTableRead: (table: string) => void): Promise<void> {
    const before = this.readBeforeTexts;
    if (!before || !this.idb) return;
    const idb = this.idb;
    this.open(loki);
    let keptAs: string | null = null;
    const damaged: string[] = [];
    const pause = pageTurns();
    for (const table of TEXT_TABLES) {
      const arriving = new ArrivingChunks(table);
      // Parsed as they arrive, a chunk per task; only the parsed rows are kept.
      await eachRecord(idb, chunkKeys(table), ({ key, value }) => arriving.add(key, value));
      arriving.end();
      const { rows, indexes } = await assembleInSteps(table, arriving.chunks, pause);
      const damagedHere = [...arriving.damaged, ...rows.damaged];
      // No text table has been written yet when the first damage is found, so reading the
      // texts again gives what was stored.
      if (damagedHere.length > 0) keptAs ??= await keepAside(dbName, [...before, ...(await this.textRecords(idb))]);
      const collection = loki.getCollection(table) as LoadedCollection;
      const reading = this.reading.get(table)!;
      reading.done = true;
      putRows(collection, rows.data, new Set(reading.early.keys()), this.chunkSize, indexes);
      if (damagedHere.length > 0) {
        for (const key of damagedHere) collection.dirtyIds.push(chunkNumber(key) * this.chunkSize);
        collection.dirty = true;
        damaged.push(...damagedHere);
        await new Promise<void>((resolve, reject) => loki.saveDatabase((error) => (error ? reject(asError(error)) : resolve())));
      } else if (!reading.chapters) {
        // Stored without its chapters' chunks: the next save writes them with its settings.
        collection.dirty = true;
      }
      if (table === TEXT_TABLES.at(-1)) this.readBeforeTexts = null;
      if (keptAs && damagedHere.length > 0) this.onRepaired(keptAs, damaged);
      onTableRead(table);
    }
  }

  private async textRecords(idb: IDBDatabase): Promise<StoredRecord[]> {
    const records: StoredRecord[] = [];
    for (const table of TEXT_TABLES) records.push(...(await readRecords(idb, chunkKeys(table))));
    return records;
  }

  private openIdb(dbName: string): Promise<IDBDatabase> {
    if (this.idb) return Promise.resolve(this.idb);
    return new Promise((resolve, reject) =>
      this._initializeIDB(dbName, (error) => reject(asError(error)), () => resolve(this.idb!)),
    );
  }

  /**
   * What LokiJS's own load remembers: the next save checks that the stored database is still the
   * one it read, and then writes only what changed instead of everything.
   */
  private rememberVersions(loki: StoredLoki): void {
    const versionOf = (record: { [setting: string]: unknown }) => (typeof record.idbVersionId === 'string' ? record.idbVersionId : null);
    this._prevLokiVersionId = versionOf(loki);
    this._prevCollectionVersionIds = {};
    for (const collection of loki.collections) this._prevCollectionVersionIds[collection.name] = versionOf(collection);
  }

  /** Replaces everything stored with `loki`, in one transaction. */
  private async writeWhole(idb: IDBDatabase, dbName: string, loki: StoredLoki): Promise<void> {
    const copy = new Loki(dbName, { env: 'NA' });
    copy.loadJSONObject(loki, {});
    const tx = idb.transaction(STORE, 'readwrite');
    const done = completion(tx);
    const store = tx.objectStore(STORE);
    store.clear();
    const written = this._putInChunks(store as unknown as IdbChunkStore, copy, false, {});
    await done;
    // The next save may then write only what changes.
    this._prevLokiVersionId = written.lokiVersionId;
    for (const { name, versionId } of written.collectionVersionIds) this._prevCollectionVersionIds[name] = versionId;
  }
}
