// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import { BackupRepository } from '../repositories/backupRepository';
import { BookRepository } from '../repositories/bookRepository';
import { ChapterRepository } from '../repositories/chapterRepository';
import { ContentRepository } from '../repositories/contentRepository';
import { OutlineRepository } from '../repositories/outlineRepository';
import { SetupRepository } from '../repositories/setupRepository';
import { VolumeRepository } from '../repositories/volumeRepository';
import { Tables } from '../schema';
import { openTestDatabase } from '../testing';
import {
  buildSortMap,
  findBookExportFiles,
  findChapterExportFile,
  findNextChapterInBook,
  findPreviousChapterInBook,
  recoverUserData,
  saveBookWithFirstChapter,
} from './bookQueries';
import * as cascades from './cascades';

const { Normal: N, Trash: T, Delete: D } = RecordStatus;

/**
 * A book with a live volume (one live, one trashed chapter), a trashed volume (its chapters
 * trashed with it, plus one left live), two outlines and three levels of setups, beside a
 * second book that must never change.
 */
async function makeFixture() {
  const book = await BookRepository.saveBook({ name: '书' });
  const liveVolume = await VolumeRepository.saveVolume({ name: '第一卷', parentId: book });
  const trashVolume = await VolumeRepository.saveVolume({ name: '第二卷', parentId: book });
  const chapter = async (name: string, parentId: string) => {
    const id = await ChapterRepository.saveChapter({ name, parentId });
    await ContentRepository.saveContent({ id, content: `${name}的正文` });
    return id;
  };
  const c1 = await chapter('c1', liveVolume);
  const c2 = await chapter('c2', liveVolume);
  const c3 = await chapter('c3', trashVolume);
  await ChapterRepository.trashChapterById(c2);
  await cascades.trashVolumeAndChapters(trashVolume);
  const c4 = await chapter('c4', trashVolume);
  const o1 = await OutlineRepository.saveOutline({ name: 'o1', content: '大纲', parentId: book });
  const o2 = await OutlineRepository.saveOutline({ name: 'o2', content: '', parentId: book });
  await OutlineRepository.trashOutlineById(o2);
  const k1 = await SetupRepository.saveSetup({ parentId: book, name: 'k1' });
  const s1 = await SetupRepository.saveSetup({ parentId: k1, name: 's1' });
  const a1 = await SetupRepository.saveSetup({ parentId: s1, name: 'a1' });
  const s2 = await SetupRepository.saveSetup({ parentId: k1, name: 's2' });
  const a2 = await SetupRepository.saveSetup({ parentId: s2, name: 'a2' });
  await SetupRepository.trashSetupById(s2);
  const k2 = await SetupRepository.saveSetup({ parentId: book, name: 'k2' });
  const s3 = await SetupRepository.saveSetup({ parentId: k2, name: 's3' });
  await cascades.trashSetupCategoryAndSetups(k2);
  const other = await saveBookWithFirstChapter('另一本');
  await ContentRepository.saveContent({ id: other.chapterId, content: '别的' });
  return { book, liveVolume, trashVolume, c1, c2, c3, c4, o1, o2, k1, s1, a1, s2, a2, k2, s3, other };
}

type Fixture = Awaited<ReturnType<typeof makeFixture>>;

/** Status of every row by table and name, backups counted per chapter name, and the row counts. */
async function snapshot(f: Fixture) {
  const names = new Map<string, string>(
    Object.entries(f).flatMap(([name, id]) => (typeof id === 'string' ? [[id, name] as const] : [])),
  );
  names.set(f.other.chapterId, 'otherChapter');
  const state: Record<string, unknown> = {};
  for (const table of [Tables.book, Tables.volume, Tables.chapter, Tables.content, Tables.outline, Tables.setup]) {
    const rows = await DBManager.collections[table].query().fetch();
    state[`${table} rows`] = rows.length;
    for (const row of rows) if (names.has(row.id)) state[`${table} ${names.get(row.id)}`] = (row as { status: number }).status;
  }
  for (const [id, name] of names) {
    const backups = await BackupRepository.findBackupsByRecordId(id);
    if (backups.length) state[`backups ${name}`] = backups.length;
  }
  return state;
}

let f: Fixture;
beforeEach(async () => {
  openTestDatabase();
  // Every row gets its own creation time, so list order does not hang on random ids.
  let now = 1_700_000_000_000;
  vi.spyOn(Date, 'now').mockImplementation(() => (now += 10));
  f = await makeFixture();
});

describe('the fixture', () => {
  it('starts as built', async () => {
    expect(await snapshot(f)).toMatchObject({
      't_volume trashVolume': T,
      't_chapter c2': T,
      't_chapter c3': T,
      't_chapter c4': N,
      't_setup s2': T,
      't_setup a2': N,
      't_setup k2': T,
      't_setup s3': T,
      'backups c1': 1,
    });
  });
});

describe('deleteBookAndChildren', () => {
  const deleted = {
    't_book book': D,
    't_volume liveVolume': D,
    't_volume trashVolume': D,
    ...Object.fromEntries(['c1', 'c2', 'c3', 'c4'].flatMap((c) => [[`t_chapter ${c}`, D], [`t_content ${c}`, D]])),
    't_outline o1': D,
    't_outline o2': D,
    ...Object.fromEntries(['k1', 's1', 'a1', 's2', 'a2', 'k2', 's3'].map((s) => [`t_setup ${s}`, D])),
    'backups otherChapter': 1,
  };

  it('marks the whole tree Delete, trashed rows too, and removes only the backups physically', async () => {
    const before = await snapshot(f);
    await cascades.deleteBookAndChildren(f.book);
    const after = await snapshot(f);
    expect(after).toMatchObject(deleted);
    for (const c of ['c1', 'c2', 'c3', 'c4']) expect(after[`backups ${c}`]).toBeUndefined();
    for (const table of ['t_book', 't_volume', 't_chapter', 't_content', 't_outline', 't_setup'])
      expect(after[`${table} rows`]).toBe(before[`${table} rows`]);
    expect(await ChapterRepository.findChapterById(f.other.chapterId)).toMatchObject({ status: N });
  });

  it('a step that fails leaves the earlier steps done, and running it again completes it', async () => {
    vi.spyOn(ChapterRepository, 'deleteChaptersByIds').mockRejectedValueOnce(new Error('disk error'));
    await expect(cascades.deleteBookAndChildren(f.book)).rejects.toThrow('disk error');
    const halfway = await snapshot(f);
    expect(halfway).toMatchObject({ 't_content c1': D, 't_chapter c1': N, 't_volume liveVolume': N, 't_book book': N });
    expect(halfway['backups c1']).toBeUndefined();

    await cascades.deleteBookAndChildren(f.book);
    const clean = await snapshot(f);
    expect(clean).toMatchObject(deleted);
  });
});

describe('permanent deletes of one volume', () => {
  it('a trashed volume goes with all its chapters', async () => {
    await cascades.deleteVolumeAndChildren(f.trashVolume);
    expect(await snapshot(f)).toMatchObject({
      't_volume trashVolume': D,
      't_chapter c3': D,
      't_chapter c4': D,
      't_content c4': D,
      't_volume liveVolume': N,
      't_chapter c2': T,
    });
  });

  it('a live volume deletes only its trashed chapters and keeps itself and its live chapters', async () => {
    await cascades.deleteVolumeAndChildren(f.liveVolume);
    const after = await snapshot(f);
    expect(after).toMatchObject({ 't_volume liveVolume': N, 't_chapter c1': N, 't_content c1': N, 'backups c1': 1 });
    expect(after).toMatchObject({ 't_chapter c2': D, 't_content c2': D });
    expect(after['backups c2']).toBeUndefined();
  });

  it('a live category deletes only its trashed settings with their attributes', async () => {
    await cascades.deleteSetupCategoryAndChildren(f.k1);
    expect(await snapshot(f)).toMatchObject({ 't_setup k1': N, 't_setup s1': N, 't_setup a1': N, 't_setup s2': D, 't_setup a2': D });
    await cascades.deleteSetupCategoryAndChildren(f.k2);
    expect(await snapshot(f)).toMatchObject({ 't_setup k2': D, 't_setup s3': D });
  });
});

describe('trash and restore', () => {
  it.each([
    ['trashing a book changes only the book', () => BookRepository.trashBookById(f.book), { 't_book book': T, 't_chapter c1': N }],
    [
      'restoring one chapter of a trashed volume restores the volume but not its other chapters',
      () => cascades.recoverChapterAndVolume(f.c3),
      { 't_volume trashVolume': N, 't_chapter c3': N },
    ],
    [
      'trashing a selection holding only a volume leaves its chapters live',
      () => cascades.trashChaptersAndVolumesByIds([f.liveVolume]),
      { 't_volume liveVolume': T, 't_chapter c1': N },
    ],
    [
      'restoring a volume restores its trashed chapters',
      () => cascades.recoverVolumeAndChapters(f.trashVolume),
      { 't_volume trashVolume': N, 't_chapter c3': N, 't_chapter c4': N },
    ],
    [
      'trashing a category trashes its live settings and leaves attributes',
      () => cascades.trashSetupCategoryAndSetups(f.k1),
      { 't_setup k1': T, 't_setup s1': T, 't_setup a1': N },
    ],
    [
      'restoring one setting restores its category',
      () => cascades.recoverSetupAndCategory(f.s3),
      { 't_setup k2': N, 't_setup s3': N },
    ],
    ['deleting an outline marks it Delete', () => cascades.deleteOutlineAndContent(f.o1), { 't_outline o1': D }],
  ])('%s', async (_, act, expected) => {
    await act();
    expect(await snapshot(f)).toMatchObject(expected);
  });

  it('deleting one chapter removes its backups and marks its content and itself', async () => {
    await cascades.deleteChapterAndContent(f.c1);
    const after = await snapshot(f);
    expect(after).toMatchObject({ 't_chapter c1': D, 't_content c1': D });
    expect(after['backups c1']).toBeUndefined();
  });
});

describe('moving through a book and exporting it', () => {
  it('crosses into the neighbouring volume only', async () => {
    await cascades.recoverVolumeAndChapters(f.trashVolume);
    expect((await findNextChapterInBook(f.c1))?.name).toBe('c3');
    expect((await findPreviousChapterInBook(f.c3))?.name).toBe('c1');
    expect(await findNextChapterInBook(f.c4)).toBeUndefined();
    expect(await findPreviousChapterInBook(f.c1)).toBeUndefined();
  });

  it('exports the live chapters of live volumes with their text', async () => {
    const chapterWithoutText = await ChapterRepository.saveChapter({ name: '空', parentId: f.liveVolume });
    const { name, files } = await findBookExportFiles(f.book);
    expect(name).toBe('书');
    expect(files).toEqual([
      { path: `书_(${f.book})/第一卷_(${f.liveVolume})/c1_(${f.c1}).txt`, content: 'c1的正文' },
      { path: `书_(${f.book})/第一卷_(${f.liveVolume})/空_(${chapterWithoutText}).txt`, content: '' },
    ]);
    await expect(findChapterExportFile(chapterWithoutText)).resolves.toEqual({ name: '第一卷_空', content: '' });
  });

  it('builds sort maps and recovers no data', async () => {
    expect(buildSortMap([{ uuid: 'a' }, { uuid: 'b' }, { uuid: 'c' }])).toEqual({ a: 0, b: 1, c: 2 });
    await expect(recoverUserData()).resolves.toBe(0);
  });
});
