// The few LokiJS pieces the store uses directly (the package ships no types).
declare module 'lokijs' {
  export class LokiMemoryAdapter {}
  const Loki: { LokiMemoryAdapter: typeof LokiMemoryAdapter };
  export default Loki;
}

declare module 'lokijs/src/incremental-indexeddb-adapter' {
  export default class IncrementalIndexedDBAdapter {
    constructor(options?: Record<string, unknown>);
    mode: 'incremental';
    idb: IDBDatabase | null;
    loadDatabase(dbName: string, callback: (result: unknown) => void): void;
    saveDatabase(dbName: string, getLokiCopy: () => unknown, callback: (error?: unknown) => void): void;
    deleteDatabase(dbName: string, callback?: (result: unknown) => void): void;
  }
}
