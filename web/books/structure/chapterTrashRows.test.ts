import '../../foundation/testing/jsdom';
import { describe, expect, it } from 'vitest';
import { chapterTrashRows } from './chapterTrashRows';

const volume = (id: string, sort: number) => ({ id, name: id, sort, createdAt: 0 });
const chapter = (id: string, parentId: string, count: number) => ({ id, name: id, parentId, count, updatedAt: new Date(2026, 0, 2, 15, 4) });

describe('the chapter trash rows', () => {
  it('count each volume’s trashed chapters and words, listing volumes in their order', () => {
    const rows = chapterTrashRows(
      [volume('late', 2), volume('early', 0), volume('clean', 1)],
      [chapter('a', 'late', 100), chapter('b', 'late', 200), chapter('c', 'late', 0), chapter('d', 'early', 7)],
      [],
    );
    expect(rows.map((row) => [row.uuid, row.message])).toEqual([
      ['early', '已删除：1章    7字'],
      ['late', '已删除：3章    300字'],
    ]);
  });

  it('put an unfolded volume’s chapters right after it, in the order they came', () => {
    const rows = chapterTrashRows([volume('v', 0)], [chapter('b', 'v', 5), chapter('a', 'v', 0)], ['v']);
    expect(rows.map((row) => [row.uuid, row.section, row.unfold])).toEqual([
      ['v', true, true],
      ['b', false, undefined],
      ['a', false, undefined],
    ]);
    expect(rows[1].message).toBe('删除时间：2026.01.02 03:04    5字');
  });
});
