// @vitest-environment node
import Loki from 'lokijs';
import { describe, expect, it } from 'vitest';
import { chunkTextRows } from './textChunks';

/** The stored chunk (internal id / 100) each row lands in, inserted one by one into `table`. */
function chunksOf(table: string, rows: object[]): number[] {
  const loki = new Loki('layout');
  for (const name of ['t_book', 't_content', 't_backup']) loki.addCollection(name);
  chunkTextRows(loki);
  const collection = loki.getCollection(table)!;
  return rows.map((row) => Math.floor(collection.insert({ ...row }).$loki / 100));
}

const text = (length: number) => '字'.repeat(length);
const backups = (...lengths: number[]) => lengths.map((length) => ({ content: text(length) }));

describe('chunkTextRows', () => {
  it.each([
    ['content rows each take a chunk, empty ones too', 't_content', [{ content: '' }, { content: null }, { content: text(10) }], [1, 2, 3]],
    ['backups share a chunk below 100,000 characters', 't_backup', backups(30_000, 30_000, 30_000, 30_000, 30_000), [0, 0, 0, 1, 1]],
    ['a long backup sits alone, and the next one starts another chunk', 't_backup', backups(10, 150_000, 10), [0, 1, 2]],
    ['a backup without text takes no budget', 't_backup', [{ content: text(99_000) }, { content: null }, { content: text(999) }], [0, 0, 0]],
    ['other tables keep 100 rows to a chunk', 't_book', Array.from({ length: 101 }, () => ({ content: text(200_000) })), [...Array(99).fill(0), 1, 1]],
  ])('%s', (_, table, rows, chunks) => {
    expect(chunksOf(table, rows)).toEqual(chunks);
  });
});
