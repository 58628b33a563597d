// Long texts are stored out of line, in pieces written one per task.
//
// LokiJS writes a changed chunk as one JSON record, made and handed to IndexedDB in one task: a
// chapter of 16 MiB held the page for well over a second, and IndexedDB alone took some 40 ms a
// million characters to take a record. So a text field longer than a piece is stored apart:
// the chunk's row holds `{"pieces": n}` in its place, and the text itself follows as n records
// "<table>.chunk.<n>.<piece>" holding its slices as they are, without JSON. The slices go to
// IndexedDB one after another, each when the one before has been taken, in the same transaction
// as the chunk, so a chunk and its texts are stored together or not at all. Reading puts them back
// in line before anything sees the rows.
import type { LokiRow } from 'lokijs';
import type { IdbChunkStore, PutInChunksResult } from 'lokijs/src/incremental-indexeddb-adapter';
import { TextChunkIndexedDBAdapter } from './textChunks';

/** UTF-16 code units of a stored piece of text: IndexedDB takes one in some 10 ms. */
export const PIECE_LENGTH = 256 * 1024;

/** What a row stores in place of a text kept out of line. */
interface OutOfLine {
  pieces: number;
}

const isOutOfLine = (value: unknown): value is OutOfLine =>
  typeof value === 'object' &&
  value !== null &&
  Object.keys(value).length === 1 &&
  Number.isInteger((value as OutOfLine).pieces) &&
  (value as OutOfLine).pieces > 0;

/**
 * Whether the JSON of a stored chunk may hold a text kept out of line: a text within it has its
 * quotes escaped, so only the place of one reads like this.
 */
export const mayHoldTextsOutOfLine = (json: string) => json.includes('{"pieces":');

/**
 * `rows` as they are stored: each text longer than a piece replaced by its count of pieces (the
 * rows themselves are not changed), and the pieces in the order they are numbered.
 */
export function withTextsOutOfLine(rows: readonly LokiRow[]): { rows: readonly object[]; pieces: string[] } {
  const pieces: string[] = [];
  const stored = rows.map((row) => {
    let copy: Record<string, unknown> | null = null;
    for (const [column, value] of Object.entries(row)) {
      if (typeof value !== 'string' || value.length <= PIECE_LENGTH) continue;
      const count = Math.ceil(value.length / PIECE_LENGTH);
      for (let i = 0; i < count; i++) pieces.push(value.slice(i * PIECE_LENGTH, (i + 1) * PIECE_LENGTH));
      copy ??= { ...row };
      copy[column] = { pieces: count } satisfies OutOfLine;
    }
    return copy ?? row;
  });
  return { rows: stored, pieces };
}

/**
 * The stored `rows` of a chunk with their texts back in line from `pieces` (by number). A row
 * whose pieces are not all there, or not texts, becomes null: an invalid row. `unused` lists
 * pieces that no row claims.
 */
export function withTextsInLine(rows: readonly unknown[], pieces: ReadonlyMap<number, unknown>): { rows: unknown[]; unused: number[] } {
  let next = 0;
  const claimed = new Set<number>();
  const inLine = rows.map((row) => {
    if (typeof row !== 'object' || row === null) return row;
    let copy: Record<string, unknown> | null = null;
    let whole = true;
    for (const [column, value] of Object.entries(row)) {
      if (!isOutOfLine(value)) continue;
      const slices: string[] = [];
      for (let i = 0; i < value.pieces; i++, next++) {
        claimed.add(next);
        const piece = pieces.get(next);
        if (typeof piece === 'string') slices.push(piece);
        else whole = false;
      }
      copy ??= { ...(row as Record<string, unknown>) };
      copy[column] = slices.join('');
    }
    return whole ? (copy ?? row) : null;
  });
  return { rows: inLine, unused: [...pieces.keys()].filter((piece) => !claimed.has(piece)) };
}

/** The parts of a data chunk's key "<table>.chunk.<n>", or of one of its pieces "<table>.chunk.<n>.<piece>". */
export function chunkKeyParts(key: IDBValidKey): { table: string; chunk: number; piece: number | null } | null {
  const parts = String(key).split('.');
  if ((parts.length !== 3 && parts.length !== 4) || parts[1] !== 'chunk' || !parts.slice(2).every((part) => /^\d+$/.test(part))) return null;
  return { table: parts[0], chunk: Number(parts[2]), piece: parts.length === 4 ? Number(parts[3]) : null };
}

/** The keys of the pieces of the chunk stored under `chunkKey`. */
export const piecesOf = (chunkKey: string) => IDBKeyRange.bound(`${chunkKey}.`, `${chunkKey}.\uffff`);

/**
 * Puts `pieces` into the store of a running transaction one after another, each once IndexedDB
 * has taken the one before: a task apiece. The transaction then ends by itself after the last.
 */
function putInTurn(store: IDBObjectStore, pieces: [string, string][]): void {
  // LokiJS commits as soon as it has queued its own writes, which would refuse the later pieces.
  Object.defineProperty(store.transaction, 'commit', { value: undefined, configurable: true });
  let next = 0;
  const putNext = () => {
    if (next === pieces.length) return;
    const [key, value] = pieces[next++];
    store.put({ key, value }).onsuccess = putNext;
  };
  putNext();
}

export class OutOfLineTextAdapter extends TextChunkIndexedDBAdapter {
  /** The pieces of the chunks that the write under way stores. */
  private pieces: [string, string][] = [];

  constructor() {
    super();
    this.options.serializeChunk = (table: string, rows: LokiRow[]) => {
      const stored = withTextsOutOfLine(rows);
      const key = `${table}.chunk.${Math.floor((rows[0]?.$loki ?? 0) / this.chunkSize)}`;
      stored.pieces.forEach((piece, i) => this.pieces.push([`${key}.${i}`, piece]));
      return stored.rows;
    };
  }

  override _putInChunks(store: IdbChunkStore, ...rest: unknown[]): PutInChunksResult {
    const idbStore = store as unknown as IDBObjectStore;
    // A chunk written again or deleted loses the pieces it had; its new ones follow.
    const writing: IdbChunkStore = {
      put: (record) => {
        if (chunkKeyParts(record.key)) idbStore.delete(piecesOf(record.key));
        return store.put(record);
      },
      delete: (key) => {
        if (chunkKeyParts(key)) idbStore.delete(piecesOf(key));
        return store.delete(key);
      },
    };
    this.pieces = [];
    try {
      const written = super._putInChunks(writing, ...rest);
      if (this.pieces.length > 0) putInTurn(idbStore, this.pieces);
      return written;
    } finally {
      this.pieces = [];
    }
  }
}
