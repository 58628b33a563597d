// @vitest-environment node
import { Q } from '@nozbe/watermelondb';
import { describe, expect, it } from 'vitest';
import { chapterChunksOf, chaptersAsked, storedChapterChunks } from './chapterChunks';
import { Tables } from './schema';

/** What WatermelonDB hands its adapter for a query of `table` with `clauses`. */
const query = (table: string, ...clauses: Q.Clause[]) => ({ table, description: Q.buildQueryDescription(clauses), associations: [] });

describe('chapterChunksOf', () => {
  it('lists each chapter’s chunks once, in order', () => {
    const rows = [
      { $loki: 1, record_id: 'a' },
      { $loki: 5, record_id: 'b' },
      { $loki: 99, record_id: 'a' },
      { $loki: 100, record_id: 'a' },
      { $loki: 250, record_id: 'b' },
      { $loki: 251, record_id: null },
    ];
    expect(chapterChunksOf(rows, 'record_id', 100)).toEqual({ a: [0, 1], b: [0, 2] });
  });
});

describe('storedChapterChunks', () => {
  it.each([
    ['a sound list', { name: 't_backup', chapterChunks: { a: [0, 3] } }, { a: [0, 3] }],
    ['settings without one', { name: 't_backup' }, null],
    ['a list that is not one', { chapterChunks: [1, 2] }, null],
    ['a chunk that is not a number', { chapterChunks: { a: ['0'] } }, null],
  ])('%s', (_, metadata, expected) => {
    expect(storedChapterChunks(metadata)).toEqual(expected);
  });
});

describe('chaptersAsked', () => {
  it.each<[string, string, unknown[], ReturnType<typeof chaptersAsked>]>([
    ['the text of a chapter by its id', 'find', [Tables.content, 'c1'], { table: Tables.content, chapters: ['c1'] }],
    ['a backup by its own id', 'find', [Tables.backup, 'x'], null],
    ['a chapter’s backups', 'query', [query(Tables.backup, Q.where('record_id', Q.oneOf(['c1'])))], { table: Tables.backup, chapters: ['c1'] }],
    ['several chapters’ texts, counted', 'count', [query(Tables.content, Q.where('id', Q.oneOf(['c1', 'c2'])))], { table: Tables.content, chapters: ['c1', 'c2'] }],
    [
      'a chapter’s text among other conditions',
      'queryIds',
      [query(Tables.content, Q.where('status', 0), Q.where('id', 'c1'), Q.take(1))],
      { table: Tables.content, chapters: ['c1'] },
    ],
    ['backups not by chapter', 'query', [query(Tables.backup, Q.where('created_at', Q.gt(0)))], null],
    ['a chapter among alternatives', 'query', [query(Tables.backup, Q.or(Q.where('record_id', 'c1'), Q.where('record_id', 'c2')))], null],
    ['a table that is not a text table', 'query', [query(Tables.chapter, Q.where('id', 'c1'))], null],
    ['a query joined to another table', 'query', [{ ...query(Tables.backup, Q.where('record_id', 'c1')), associations: [{ from: Tables.backup, to: Tables.chapter }] }], null],
    ['a write', 'batch', [[['create', Tables.content, { id: 'c1' }]]], null],
  ])('%s', (_, type, payload, expected) => {
    expect(chaptersAsked(type, payload)).toEqual(expected);
  });
});
