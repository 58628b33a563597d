// One opened database of one user: the WatermelonDB database over LokiJS, the LokiJS store it
// keeps in IndexedDB, and the things the library lacks: a flush that writes to storage now
// (LokiJS otherwise writes on a 500 ms timer), a close that stops the object from ever writing
// again, so that two objects never write one stored database, and an open that does not wait for
// the chapter texts and backups.
import { Database } from '@nozbe/watermelondb';
import LokiJSAdapterExport from '@nozbe/watermelondb/adapters/lokijs';
import Loki from 'lokijs';
import { nextTask } from '../foundation/nextTask';
import { chaptersAsked } from './chapterChunks';
import { asError, DatabaseHealth, reportDatabaseStatus, statusAfterWrite } from './databaseStatus';
import { IndexedDbStore } from './indexedDbStore';
import { modelClasses } from './models';
import { migrations, schema } from './schema';
import { chunkTextRows, TEXT_TABLES } from './textChunks';
import { WritePacing } from './writePacing';

// The package is CommonJS marked as transpiled ESM. Under this repository's "type": "module" the
// bundle hands a default import the whole module object; the tests hand over the class.
const LokiJSAdapter =
  (LokiJSAdapterExport as unknown as { default?: typeof LokiJSAdapterExport }).default ?? LokiJSAdapterExport;
type LokiJSAdapter = LokiJSAdapterExport;

type Callback = (result?: unknown) => void;

/** What LokiJS calls on its persistence adapter. */
interface LokiStorage {
  mode: 'incremental' | 'normal';
  loadDatabase(dbName: string, callback: Callback): void;
  saveDatabase(dbName: string, ...args: unknown[]): void;
  deleteDatabase(dbName: string, callback?: Callback): void;
}

interface LokiHandle extends Pick<Loki, 'getCollection'> {
  saveDatabase(callback: (error?: unknown) => void): void;
  autosaveDisable(): void;
  close(): void;
}

/**
 * How long opening may take before the writer is told that the database cannot be opened. A heavy
 * writer's database opens within seconds, but a busy machine may take far longer to read a large
 * one; one that opens after all clears the notice.
 */
export const OPEN_DEADLINE_MS = 30_000;

/** What the adapter hands its LokiJS driver: one call, in order. */
interface Dispatcher {
  call(type: string, payload?: unknown[], ...rest: unknown[]): void;
}

type Operation = [string, string, ...unknown[]];
interface SerializedQuery {
  table: string;
  associations?: { from: string; to: string }[];
}

/** Adapter calls that only read. */
const READS = new Set(['find', 'query', 'queryIds', 'unsafeQueryRaw', 'count', 'getDeletedRecords']);

/** The text tables an adapter call reads or writes; calls it does not know count as touching them all. */
function textTablesOf(type: string, payload: unknown[]): readonly string[] {
  const texts = (...tables: unknown[]) => TEXT_TABLES.filter((table) => tables.includes(table));
  switch (type) {
    case 'setUp':
    case 'getLocal':
    case 'setLocal':
    case 'removeLocal':
      return [];
    case 'find':
    case 'getDeletedRecords':
      return texts(payload[0]);
    case 'query':
    case 'queryIds':
    case 'unsafeQueryRaw':
    case 'count': {
      const query = payload[0] as SerializedQuery;
      return texts(query.table, ...(query.associations ?? []).flatMap(({ from, to }) => [from, to]));
    }
    case 'batch':
      return texts(...(payload[0] as Operation[]).map(([, table]) => table));
    default:
      return TEXT_TABLES;
  }
}

/** Nothing stored yet (null), a serialised database (text) or a stored database object. */
function isLoadable(result: unknown): boolean {
  if (result === null || result === undefined || typeof result === 'string') return true;
  return typeof result === 'object' && Array.isArray((result as { collections?: unknown }).collections);
}

export class LocalDatabase {
  readonly database: Database;
  private readonly adapter: LokiJSAdapter;
  private readonly storage: LokiStorage;
  private readonly indexedDb: IndexedDbStore | null;
  private keptAs: string | null = null;
  private readonly loaded: Promise<LokiHandle | null>;
  private closing: Promise<void> | null = null;
  private readonly inFlight = new Set<Promise<unknown>>();
  private replaced = false;
  private readonly pacing = new WritePacing();
  /** Settles once the chapter texts and backups are in memory (or could not be read). */
  private readonly textsRead: Promise<void>;

  /** Opens `dbName`; its stored data is read only once `previousClosed` has settled. */
  constructor(
    readonly dbName: string,
    previousClosed: Promise<void>,
  ) {
    reportDatabaseStatus({ state: 'opening', dbName });
    this.indexedDb =
      typeof indexedDB === 'undefined' ? null : new IndexedDbStore(schema, (keptAs) => (this.keptAs = keptAs));
    // Without IndexedDB (tests in Node, a browser that refuses it) the data lives in memory,
    // and the status says so.
    this.storage = this.gatedStorage(
      this.indexedDb ?? (new Loki.LokiMemoryAdapter() as unknown as LokiStorage),
      previousClosed,
    );
    this.adapter = new LokiJSAdapter({
      dbName,
      schema,
      migrations,
      useWebWorker: false,
      useIncrementalIndexedDB: true,
      onSetUpError: (error) => reportDatabaseStatus({ state: 'openFailed', dbName, error: asError(error) }),
      // The store below replaces the library's own choice, which falls back to memory in silence.
      _testLokiAdapter: this.storage,
    });
    this.database = new Database({ adapter: this.adapter, modelClasses });
    const openTextTable = this.holdTextTables();
    this.loaded = new Promise<LokiHandle | null>((resolve) => {
      // Adapter calls run in order after its set-up; this one answers once the set-up is over.
      this.adapter.getLocal('__loaded', (result) => {
        if ('error' in result && result.error) return resolve(null);
        if (this.keptAs) reportDatabaseStatus({ state: 'repaired', dbName, keptAs: this.keptAs });
        else if (this.indexedDb) reportDatabaseStatus({ state: 'stored', dbName });
        else reportDatabaseStatus({ state: 'memoryOnly', dbName });
        const loki = this.adapter._driver.loki as LokiHandle;
        // Runs before any write: the adapter answers calls in order, and this one came first.
        chunkTextRows(loki);
        resolve(loki);
      });
    });
    const overdue = setTimeout(() => {
      const error = new Error(`Opening ${dbName} took longer than ${OPEN_DEADLINE_MS} ms`);
      reportDatabaseStatus({ state: 'openFailed', dbName, error });
    }, OPEN_DEADLINE_MS);
    void this.loaded.then(() => clearTimeout(overdue));
    this.textsRead = this.loaded.then(async (loki) => {
      if (!loki || !this.indexedDb || !this.indexedDb.textsPending) return TEXT_TABLES.forEach(openTextTable);
      try {
        await this.indexedDb.loadTextTables(dbName, loki, (table) => {
          // A damaged text chunk is found only now.
          if (this.keptAs) reportDatabaseStatus({ state: 'repaired', dbName, keptAs: this.keptAs });
          openTextTable(table);
        });
      } catch (error) {
        // The texts stay out of reach rather than be written back from a view that lacks them.
        reportDatabaseStatus({ state: 'openFailed', dbName, error: asError(error) });
      }
    });
  }

  /**
   * Holds back every adapter call that reads or writes a chapter text or backup until the text
   * tables it touches have been read (the returned function is told of each): they are read after
   * the rest of the database, and until then a query would miss rows and a write could store a
   * table without them. Other calls go on, so the first screen does not wait for the texts; so
   * does a read of some chapters' rows once those are in (the store reads them first), unless a
   * write to that table came before it.
   *
   * Held calls are let go in the order they came, each after every earlier held call that touches
   * one of its tables, and a later call waits behind them. A write is given a task of its own before
   * the next call: the database caches the records a write created only some promise steps after
   * the write has answered, and a read answered before that would name records it does not know.
   */
  private holdTextTables(): (table: string) => void {
    const dispatcher = (this.adapter as unknown as { _dispatcher: Dispatcher })._dispatcher;
    const call = dispatcher.call.bind(dispatcher);
    const unread = new Set(TEXT_TABLES);
    type Held = { tables: readonly string[]; reads: boolean; run: () => void };
    const held: Held[] = [];
    let releasing = false;
    const touches = (tables: readonly string[], among: ReadonlySet<string>) => tables.some((table) => among.has(table));
    const overlap = (tables: readonly string[], others: readonly string[]) => tables.some((table) => others.includes(table));
    const waits = (tables: readonly string[]) => touches(tables, unread) || held.some((earlier) => overlap(tables, earlier.tables));
    /** The first held call whose tables are read and that no earlier held call touching them is ahead of. */
    const nextFree = () => {
      const blocked = new Set(unread);
      for (const [at, entry] of held.entries()) {
        if (!touches(entry.tables, blocked)) return at;
        for (const table of entry.tables) blocked.add(table);
        if (blocked.size === TEXT_TABLES.length) break;
      }
      return -1;
    };
    const release = async () => {
      if (releasing) return;
      releasing = true;
      for (let at = nextFree(); at >= 0; at = nextFree()) {
        const [entry] = held.splice(at, 1);
        entry.run();
        if (!entry.reads) await nextTask();
      }
      releasing = false;
    };
    dispatcher.call = (type, payload = [], ...rest) => {
      const tables = unread.size > 0 || held.length > 0 ? textTablesOf(type, payload) : [];
      if (!waits(tables)) return call(type, payload, ...rest);
      const asked = chaptersAsked(type, payload);
      const afterWrite = held.some((earlier) => !earlier.reads && overlap(tables, earlier.tables));
      const entry: Held = { tables, reads: READS.has(type), run: () => call(type, payload, ...rest) };
      held.push(entry);
      if (!asked || afterWrite || !this.indexedDb) return;
      this.indexedDb.readChapters(asked.table, asked.chapters).then(
        (ready) => {
          const at = held.indexOf(entry);
          if (!ready || at < 0) return;
          held.splice(at, 1);
          entry.run();
        },
        // It waits for the whole table then.
        () => undefined,
      );
    };
    return (table) => {
      unread.delete(table);
      void release();
    };
  }

  /**
   * Waits for the writes already queued, then writes everything to storage. While storage refuses
   * writes, this fails at once with the last refusal until the next attempt is due (WritePacing).
   */
  async flush(): Promise<void> {
    await this.database.write(async () => undefined, 'flush');
    const loki = await this.loaded;
    if (!loki) return;
    await new Promise<void>((resolve, reject) =>
      loki.saveDatabase((error) => (error ? reject(asError(error)) : resolve())),
    );
  }

  /**
   * Keeps this database open until `work` settles: a save of several writes that began here
   * ends here, even when the user changes in the middle of it.
   */
  keepOpenWhile<T>(work: Promise<T>): Promise<T> {
    this.inFlight.add(work);
    const forget = () => this.inFlight.delete(work);
    work.then(forget, forget);
    return work;
  }

  /** Flushes, then stops the timer and lets go of storage. Later writes stay in memory only. */
  close(): Promise<void> {
    this.closing ??= (async () => {
      // A text table is written only once it has been read whole.
      await this.textsRead;
      while (this.inFlight.size > 0) await Promise.allSettled([...this.inFlight]);
      // From here on the user's status belongs to the database that replaces this one;
      // only a failure to store this one's last writes is still worth telling.
      this.replaced = true;
      // Its last chance to store them: the write is tried even while storage refused the last one.
      this.pacing.reset();
      try {
        await this.flush();
      } finally {
        const loki = await this.loaded;
        loki?.autosaveDisable();
        loki?.close();
        this.indexedDb?.idb?.close();
      }
    })();
    return this.closing;
  }

  /** Reads only after `previousClosed`; reports every write to IndexedDB. */
  private gatedStorage(inner: LokiStorage | IndexedDbStore, previousClosed: Promise<void>): LokiStorage {
    const { indexedDb } = this;
    return {
      mode: inner === indexedDb ? 'incremental' : 'normal',
      loadDatabase: (name, callback) => {
        // IndexedDB hands a failed open over as an event, which LokiJS would load as an empty
        // database and then write into memory only; make it the error it is.
        const load = () => inner.loadDatabase(name, (result) => callback(isLoadable(result) ? result : asError(result)));
        previousClosed.then(load, load);
      },
      saveDatabase: (name, data, callback) => {
        // Kept in memory, and the database tries again on its timer.
        const refusal = inner === indexedDb ? this.pacing.refusalAt(Date.now()) : null;
        if (refusal) return (callback as Callback)(refusal);
        inner.saveDatabase(name, data as () => unknown, (result?: unknown) => {
          if (inner === indexedDb) {
            if (result === undefined) this.pacing.reset();
            else this.pacing.refused(asError(result), Date.now());
            this.reportWrite(result);
          }
          (callback as Callback)(result);
        });
      },
      deleteDatabase: (name, callback) => inner.deleteDatabase(name, callback),
    };
  }

  private reportWrite(result: unknown): void {
    const status = statusAfterWrite(this.dbName, result);
    // Once replaced, only a failure to store this object's last writes is worth telling; and a
    // repaired database stays reported as repaired while its writes succeed.
    const current = DatabaseHealth.status;
    const repairedShown = current.state === 'repaired' && current.dbName === this.dbName;
    if (status.state === 'stored' && (this.replaced || repairedShown)) return;
    reportDatabaseStatus(status);
  }
}
