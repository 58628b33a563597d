// Where each chapter's rows lie among the stored chunks of the chapter texts and backups.
//
// Those tables are read after the first screen, all of them, which takes seconds on a large
// profile; the editor needs one chapter's text and backups. Each save that writes a text table's
// settings record ("<table>.metadata") writes beside its settings the chunks that hold each
// chapter's rows, computed from the whole table in memory, in the same transaction as the chunks
// themselves. On opening, a read that asks only for some chapters' rows can then be answered once
// their chunks are read, before the rest of the table. A table written without the list (by an
// older version, or while it was not read whole) is read whole first, as before.
import { Tables } from './schema';

/** The column of a text table that holds each row's chapter id. */
export const CHAPTER_COLUMN: Readonly<Record<string, string>> = { [Tables.content]: 'id', [Tables.backup]: 'record_id' };

/** The member of a text table's settings record that lists its chapters' chunks. */
export const CHAPTER_CHUNKS = 'chapterChunks';

/** Chunk numbers by chapter id. */
export type ChapterChunks = Record<string, number[]>;

/** The chunks (internal id / `chunkSize`) that hold each chapter's rows among `rows`. */
export function chapterChunksOf(rows: readonly { $loki: number; [column: string]: unknown }[], column: string, chunkSize: number): ChapterChunks {
  const chunks: ChapterChunks = {};
  for (const row of rows) {
    const chapter = row[column];
    if (typeof chapter !== 'string') continue;
    const chunk = Math.floor(row.$loki / chunkSize);
    const list = (chunks[chapter] ??= []);
    // Rows come in ascending internal id, so a chunk repeats only right after itself.
    if (list.at(-1) !== chunk) list.push(chunk);
  }
  return chunks;
}

/** The list stored in a settings record `metadata`, or null when there is none or it is not sound. */
export function storedChapterChunks(metadata: unknown): ChapterChunks | null {
  const value = (metadata as Record<string, unknown> | null)?.[CHAPTER_CHUNKS];
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const sound = Object.values(value).every((list) => Array.isArray(list) && list.every((chunk) => Number.isInteger(chunk) && chunk >= 0));
  return sound ? (value as ChapterChunks) : null;
}

interface SerializedQuery {
  table: string;
  description?: { where?: unknown[]; joinTables?: unknown[]; nestedJoinTables?: unknown[] };
  associations?: unknown[];
}

interface WhereClause {
  type: 'where';
  left: string;
  comparison: { operator: string; right: { value?: unknown; values?: unknown[] } };
}

/**
 * The chapters whose rows an adapter call reads, when it reads nothing but rows of those chapters
 * from one text table: a find of a chapter's text, or a query on one table with no joins whose
 * conditions include that the chapter column equals, or is one of, given chapter ids.
 */
export function chaptersAsked(type: string, payload: readonly unknown[]): { table: string; chapters: string[] } | null {
  if (type === 'find') {
    const [table, id] = payload;
    return typeof table === 'string' && CHAPTER_COLUMN[table] === 'id' && typeof id === 'string' ? { table, chapters: [id] } : null;
  }
  if (type !== 'query' && type !== 'queryIds' && type !== 'count') return null;
  const query = payload[0] as SerializedQuery | undefined;
  const column = query && CHAPTER_COLUMN[query.table];
  const { where = [], joinTables = [], nestedJoinTables = [] } = query?.description ?? {};
  if (!query || !column || (query.associations ?? []).length > 0 || joinTables.length > 0 || nestedJoinTables.length > 0) return null;
  for (const clause of where as WhereClause[]) {
    if (clause?.type !== 'where' || clause.left !== column) continue;
    const { operator, right } = clause.comparison;
    const chapters = operator === 'eq' ? [right.value] : operator === 'oneOf' ? (right.values ?? []) : null;
    if (chapters?.every((chapter) => typeof chapter === 'string')) return { table: query.table, chapters: chapters as string[] };
  }
  return null;
}
