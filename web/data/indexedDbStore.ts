// The IndexedDB store under the local database. It never deletes a stored database, and it opens
// a damaged one instead of giving up on it: the damaged original is first copied, as far as it can
// be read, into a database of its own beside it, then what could be read is written back, in one
// transaction.
//
// Opening reads every table but the chapter texts and backups; those are read afterwards
// (`loadTextTables`), a chunk per task, while the first screen is already up. Until then the
// database must not touch them: a save that rewrote everything from memory would delete them.
import type { AppSchema } from '@nozbe/watermelondb';
import Loki from 'lokijs';
import type { IdbChunkStore, PutInChunksResult } from 'lokijs/src/incremental-indexeddb-adapter';
import { asError } from './databaseStatus';
import { assembleRows, assembleStoredDatabase, chunkRows, type StoredLoki, type StoredRecord, type StoredRow } from './storedDatabase';
import { TEXT_TABLES, TextChunkIndexedDBAdapter } from './textChunks';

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

/** The chunk number of a data chunk's key. */
const chunkNumber = (key: IDBValidKey) => Number(String(key).split('.')[2]);

/** What LokiJS keeps of a table in memory, as far as loading rows into it goes. */
interface LoadedCollection {
  data: StoredRow[];
  maxId: number;
  idIndex: number[] | null;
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

/** Puts `rows` into a table that was opened without them. */
function putRows(collection: LoadedCollection, rows: StoredRow[]): void {
  // Writes to the table wait for its rows, so it holds nothing yet; should it, keep both in order.
  collection.data = collection.data.length ? [...rows, ...collection.data].sort((a, b) => a.$loki - b.$loki) : rows;
  collection.maxId = Math.max(collection.maxId, rows.at(-1)?.$loki ?? 0);
  collection.idIndex = null;
  collection.ensureId();
  collection.ensureUniqueIndex('id');
  // Rebuilt when a query first needs them.
  collection.flagBinaryIndexesDirty();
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

export class IndexedDbStore extends TextChunkIndexedDBAdapter {
  /** Whether the last load found nothing stored: only then may WatermelonDB start the database afresh. */
  private storedNothing = false;
  /** What the load read before the texts, kept until they are read: a damaged text chunk keeps it aside with them. */
  private readBeforeTexts: StoredRecord[] | null = null;

  /** `onRepaired` hears of a damaged database that was opened, and where its original was kept. */
  constructor(
    private readonly schema: AppSchema,
    private readonly onRepaired: (keptAs: string, damaged: string[]) => void,
  ) {
    super();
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
    return super._putInChunks(store, loki, incremental, ...rest);
  }

  private async load(dbName: string): Promise<StoredLoki | null> {
    const idb = await this.openIdb(dbName);
    const besideTexts: StoredRecord[] = [];
    for (const range of rangesBesideTexts()) besideTexts.push(...(await readRecords(idb, range)));
    const first = assembleStoredDatabase(dbName, besideTexts, this.schema);
    if (first.loki && first.damaged.length === 0) {
      this.storedNothing = false;
      this.readBeforeTexts = besideTexts;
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
    let keptAs: string | null = null;
    const damaged: string[] = [];
    for (const table of TEXT_TABLES) {
      const chunks = new Map<number, unknown[] | null>();
      // Parsed as they arrive, a chunk per task; only the parsed rows are kept.
      await eachRecord(idb, chunkKeys(table), ({ key, value }) => chunks.set(chunkNumber(key), chunkRows(value)));
      const rows = assembleRows(table, chunks);
      // No text table has been written yet when the first damage is found, so reading the
      // texts again gives what was stored.
      if (rows.damaged.length > 0) keptAs ??= await keepAside(dbName, [...before, ...(await this.textRecords(idb))]);
      const collection = loki.getCollection(table) as LoadedCollection;
      putRows(collection, rows.data);
      if (rows.damaged.length > 0) {
        for (const key of rows.damaged) collection.dirtyIds.push(chunkNumber(key) * this.chunkSize);
        collection.dirty = true;
        damaged.push(...rows.damaged);
        await new Promise<void>((resolve, reject) => loki.saveDatabase((error) => (error ? reject(asError(error)) : resolve())));
      }
      if (table === TEXT_TABLES.at(-1)) this.readBeforeTexts = null;
      if (keptAs && rows.damaged.length > 0) this.onRepaired(keptAs, damaged);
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
