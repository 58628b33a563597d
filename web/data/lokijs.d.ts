// The few LokiJS pieces the store uses directly (the package ships no types).
declare module 'lokijs' {
  export class LokiMemoryAdapter {}
  export interface LokiRow {
    $loki: number;
    [column: string]: unknown;
  }
  export interface LokiCollection {
    /** The internal id of the newest row; the next row gets maxId + 1. */
    maxId: number;
    /** The rows in ascending internal id. */
    data: LokiRow[];
    add(row: object): unknown;
    insert(row: object): LokiRow;
    /** Rebuilds the binary indexes; `force` rebuilds those not marked out of date too. */
    ensureAllIndexes(force?: boolean): void;
  }
  /** A table's rows by the value of one column that no two rows share. */
  export interface UniqueIndex {
    get(key: unknown): LokiRow | undefined;
    /** Throws when another row holds the row's value already. */
    set(row: LokiRow): void;
  }
  export class Collection {
    constructor(name: string, options?: object);
    /** Builds the index of the column `field` over the rows held, in place of any before. */
    ensureUniqueIndex(field: string): UniqueIndex;
  }
  export default class Loki {
    static LokiMemoryAdapter: typeof LokiMemoryAdapter;
    static Collection: typeof Collection;
    constructor(filename: string, options?: { env?: string });
    addCollection(name: string, options?: object): LokiCollection;
    /** Fills this database from a serialised one. */
    loadJSONObject(database: object, options?: object): void;
    serialize(): string;
    getCollection(name: string): LokiCollection | null;
  }
}

declare module 'lokijs/src/incremental-indexeddb-adapter' {
  /** The part of the IndexedDB object store that the adapter writes chunks through. */
  export interface IdbChunkStore {
    put(record: { key: string; value: string }): unknown;
    delete(key: string): unknown;
  }
  export default class IncrementalIndexedDBAdapter {
    constructor(options?: Record<string, unknown>);
    mode: 'incremental';
    /** The constructor's options; `serializeChunk(table, rows)` turns a chunk's rows into what is stored as JSON. */
    options: { serializeChunk?: (table: string, rows: import('lokijs').LokiRow[]) => unknown; [option: string]: unknown };
    idb: IDBDatabase | null;
    loadDatabase(dbName: string, callback: (result: unknown) => void): void;
    saveDatabase(dbName: string, getLokiCopy: () => unknown, callback: (error?: unknown) => void): void;
    deleteDatabase(dbName: string, callback?: (result: unknown) => void): void;
    /** Set while a load, save or delete runs; a second one throws. */
    operationInProgress: boolean;
    /** Rows per stored chunk: internal ids n*chunkSize to n*chunkSize+chunkSize-1. */
    chunkSize: number;
    /** The version ids of the "loki" and "<table>.metadata" records this object wrote last. */
    _prevLokiVersionId: string | null;
    _prevCollectionVersionIds: Record<string, string | null>;
    /** The rows of `collection` in stored chunk `chunk`. */
    _getChunk(collection: object, chunk: number): import('lokijs').LokiRow[];
    _initializeIDB(dbName: string, onError: (error: unknown) => void, onSuccess: () => void): void;
    _putInChunks(store: IdbChunkStore, ...rest: unknown[]): PutInChunksResult;
  }
  export interface PutInChunksResult {
    lokiVersionId: string;
    collectionVersionIds: { name: string; versionId: string }[];
  }
}
