// The IndexedDB store under the local database. It never deletes a stored database, and it opens
// a damaged one instead of giving up on it: the damaged original is first copied, as far as it can
// be read, into a database of its own beside it, then what could be read is written back whole, in
// one transaction.
import type { AppSchema } from '@nozbe/watermelondb';
import Loki from 'lokijs';
import type { IdbChunkStore } from 'lokijs/src/incremental-indexeddb-adapter';
import { asError } from './databaseStatus';
import { assembleStoredDatabase, type StoredLoki, type StoredRecord } from './storedDatabase';
import { TextChunkIndexedDBAdapter } from './textChunks';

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
 * Every record of the store, in key order, read one at a time: a request for several records never
 * finishes when the web view cannot deserialise one of them. Such a record comes back without its
 * value, which makes it a damaged record like any other that cannot be read.
 */
function readRecords(idb: IDBDatabase): Promise<StoredRecord[]> {
  return new Promise((resolve, reject) => {
    const records: StoredRecord[] = [];
    const reading = idb.transaction(STORE, 'readonly').objectStore(STORE).openCursor();
    reading.onsuccess = () => {
      const cursor = reading.result;
      if (!cursor) return resolve(records);
      records.push(valueAt(cursor));
      cursor.continue();
    };
    reading.onerror = () => reject(asError(reading.error));
  });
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

  private async load(dbName: string): Promise<StoredLoki | null> {
    const idb = await this.openIdb(dbName);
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

  private openIdb(dbName: string): Promise<IDBDatabase> {
    if (this.idb) return Promise.resolve(this.idb);
    return new Promise((resolve, reject) =>
      this._initializeIDB(dbName, (error) => reject(asError(error)), () => resolve(this.idb!)),
    );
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
