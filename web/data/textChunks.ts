// How rows that hold whole chapter texts are laid out in IndexedDB.
//
// LokiJS's IndexedDB store keeps each table in chunks of 100 rows by internal id ($loki 0-99,
// 100-199, …) and rewrites a whole chunk, serialised on the page's thread, whenever one of its
// rows changes. A chunk of 100 chapter texts or backups of hundreds of thousands of characters
// each stalled the page for hundreds of milliseconds on every save. So a new text row starts a
// chunk of its own unless its chunk can take it within a budget of characters, and a chunk that a
// write leaves empty is deleted instead of being kept as an empty record. Every chunk costs a
// record to read when the database opens, which is why small backups still share theirs.
import type { default as Loki, LokiCollection } from 'lokijs';
import IncrementalIndexedDBAdapter, { type IdbChunkStore, type PutInChunksResult } from 'lokijs/src/incremental-indexeddb-adapter';
import { Tables } from './schema';

/**
 * Tables whose rows hold whole chapter texts. They are what grows with a writer's work, and the
 * first screen needs none of them, so they are read after the rest of the database.
 */
export const TEXT_TABLES: readonly string[] = [Tables.content, Tables.backup];

/** Rows per chunk of LokiJS's IndexedDB store. */
const CHUNK_SIZE = 100;

/**
 * Characters of text a chunk may hold before a new row of that table starts another chunk.
 * Content rows change in place and grow from empty, so each keeps a chunk to itself; backups
 * never change once stored. Rewriting 100,000 characters takes about 10 ms of page time.
 */
const CHUNK_TEXT_BUDGET = { [Tables.content]: 0, [Tables.backup]: 100_000 };

const textLength = (row: object): number => {
  const { content } = row as { content?: unknown };
  return typeof content === 'string' ? content.length : 0;
};

/** Characters of text in the rows of the chunk that `id` falls in; they are the last rows stored. */
function textInChunkOf(collection: LokiCollection, id: number): number {
  const first = id - (id % CHUNK_SIZE);
  let total = 0;
  for (let i = collection.data.length - 1; i >= 0 && collection.data[i].$loki >= first; i--) {
    total += textLength(collection.data[i]);
  }
  return total;
}

/** From now on, a row added to a text table goes to a fresh chunk when its chunk's budget would be spent. */
export function chunkTextRows(loki: Pick<Loki, 'getCollection'>): void {
  for (const [table, budget] of Object.entries(CHUNK_TEXT_BUDGET)) {
    const collection = loki.getCollection(table);
    if (!collection) continue;
    const add = collection.add;
    collection.add = function addWithinBudget(this: LokiCollection, row: object) {
      // LokiJS gives the new row maxId + 1.
      const next = this.maxId + 1;
      const chunkStart = next - (next % CHUNK_SIZE);
      if (next !== chunkStart && textInChunkOf(this, next) + textLength(row) >= budget) {
        this.maxId = chunkStart + CHUNK_SIZE - 1;
      }
      return add.call(this, row);
    };
  }
}

/** LokiJS's incremental IndexedDB store, deleting the chunks that a write leaves empty. */
export class TextChunkIndexedDBAdapter extends IncrementalIndexedDBAdapter {
  override _putInChunks(store: IdbChunkStore, ...rest: unknown[]): PutInChunksResult {
    const pruning: IdbChunkStore = {
      // A data chunk without rows serialises to "[]"; loading treats a missing chunk the same.
      put: (record) => (record.value === '[]' ? store.delete(record.key) : store.put(record)),
      delete: (key) => store.delete(key),
    };
    return super._putInChunks(pruning, ...rest);
  }
}
