// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import { incrementName } from '../incrementName';
import { openTestDatabase } from '../testing';
import { BookRepository } from './bookRepository';
import { ChapterRepository } from './chapterRepository';
import { normalizeName } from './conventions';
import { SetupRepository } from './setupRepository';
import { VolumeRepository } from './volumeRepository';

let now = 1_700_000_000_000;
beforeEach(() => {
  openTestDatabase();
  vi.spyOn(Date, 'now').mockImplementation(() => now);
});
afterEach(() => vi.restoreAllMocks());
const tick = (ms = 1000) => (now += ms);

describe('naming', () => {
  it.each([
    ['第一卷', '第二卷'],
    ['第九章', '第十章'],
    ['第十章', '第十一章'],
    ['第零章', '第零章'],
    ['Chapter 9', 'Chapter 10'],
    ['007', '008'],
    ['099', '100'],
    ['序章', '序章'],
    ['第壹章', '第贰章'],
    ['第3章 第二节', '第3章 第三节'],
  ])('incrementName(%s) = %s', (name, next) => expect(incrementName(name)).toBe(next));

  it.each([
    ['  书 ', '书'],
    ['   ', '未命名'],
    [undefined, '未命名'],
  ])('normalizeName(%j) = %s', (name, normalized) => expect(normalizeName(name)).toBe(normalized));

  it('proposes the next chapter name from the last live chapter, nothing for an empty volume', async () => {
    const volumeId = await VolumeRepository.saveVolume({ name: '第一卷', parentId: 'b' });
    await expect(ChapterRepository.findNextChapterNameByParentId(volumeId)).resolves.toBeUndefined();
    await ChapterRepository.saveChapter({ parentId: volumeId, name: '第二章' });
    await ChapterRepository.saveChapter({ parentId: volumeId, name: '第三章' });
    await expect(ChapterRepository.findNextChapterNameByParentId(volumeId)).resolves.toBe('第四章');
  });
});

describe('sort of new rows', () => {
  it('is one above the highest live sibling; trashed siblings do not count', async () => {
    const first = await VolumeRepository.saveVolume({ name: 'a', parentId: 'b' });
    expect((await VolumeRepository.findVolumeById(first)).sort).toBe(0);
    const second = await VolumeRepository.saveVolume({ name: 'b', parentId: 'b' });
    await VolumeRepository.updateVolumesSort({ [second]: 5 });
    const third = await VolumeRepository.saveVolume({ name: 'c', parentId: 'b' });
    expect((await VolumeRepository.findVolumeById(third)).sort).toBe(6);
    await VolumeRepository.trashVolumeById(third);
    const fourth = await VolumeRepository.saveVolume({ name: 'd', parentId: 'b' });
    expect((await VolumeRepository.findVolumeById(fourth)).sort).toBe(6);
  });
});

describe('writes that change nothing', () => {
  it.each([
    ['updateBook with the same name', (id: string) => BookRepository.updateBook({ id, name: '书' })],
    ['updateBook without fields', (id: string) => BookRepository.updateBook({ id })],
    ['trashBookById twice', (id: string) => BookRepository.trashBookById(id)],
    ['updateBooksSort with the same sort', (id: string) => BookRepository.updateBooksSort({ [id]: 0 })],
  ])('%s keeps updated_at and the sync state', async (_, act) => {
    const id = await BookRepository.saveBook({ name: '书' });
    await BookRepository.trashBookById(id);
    const book = await BookRepository.findBookById(id);
    book._raw._status = 'synced';
    const before = { ...book._raw };
    tick();
    await act(id);
    expect((await BookRepository.findBookById(id))._raw).toEqual(before);
  });

  it('a real change moves updated_at and marks the row for sync', async () => {
    const id = await BookRepository.saveBook({ name: '书' });
    const book = await BookRepository.findBookById(id);
    book._raw._status = 'synced';
    tick();
    await BookRepository.updateBooksSort({ [id]: 3 });
    expect(book._raw).toMatchObject({ sort: 3, updated_at: now, _status: 'updated' });
  });

  it('updateSetup keeps a brief given empty; updateSetupBriefs clears it', async () => {
    const id = await SetupRepository.saveSetup({ parentId: 's', name: '属性' });
    await SetupRepository.updateSetup({ id, brief: '值' });
    await SetupRepository.updateSetup({ id, name: '新属性', brief: '' });
    expect(await SetupRepository.findSetupById(id)).toMatchObject({ name: '新属性', brief: '值' });
    await SetupRepository.updateSetupBriefs({ [id]: '' });
    expect((await SetupRepository.findSetupById(id)).brief).toBe('');
  });

  it('updateBook keeps a brief given empty and clears it given null', async () => {
    const id = await BookRepository.saveBook({ name: '书', brief: '简介' });
    await BookRepository.updateBook({ id, name: '新书', brief: '' });
    expect(await BookRepository.findBookById(id)).toMatchObject({ name: '新书', brief: '简介' });
    await BookRepository.updateBook({ id, brief: null });
    expect((await BookRepository.findBookById(id)).brief).toBeNull();
  });
});

describe('previous and next chapter', () => {
  it('follow sort, then created_at, then id, so equal sorts never point at each other', async () => {
    const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: 'b' });
    const made: string[] = [];
    // 二 and 三 are made in the same millisecond and get the same sort; 四 shares the sort of 一.
    for (const name of ['一', '二', '三', '四']) {
      if (name !== '三') tick();
      made.push(await ChapterRepository.saveChapter({ parentId: volumeId, name }));
    }
    await ChapterRepository.updateChaptersSort({ [made[1]]: 1, [made[2]]: 1, [made[3]]: 0 });

    const order: string[] = [];
    let [current] = await ChapterRepository.findFirstChapterByParentId(volumeId);
    while (current) {
      order.push(current.name);
      [current] = await ChapterRepository.findNextChapter(current.id);
    }
    const backwards: string[] = [];
    [current] = await ChapterRepository.findLastChapterByParentId(volumeId);
    while (current) {
      backwards.unshift(current.name);
      [current] = await ChapterRepository.findPreviousChapter(current.id);
    }
    expect(order).toHaveLength(4);
    expect(backwards).toEqual(order);
    expect(order.slice(0, 2)).toEqual(['一', '四']);
  });

  it('rejects for a missing chapter', async () => {
    await expect(ChapterRepository.findNextChapter('missing')).rejects.toThrow();
  });
});

describe('write queue', () => {
  it('runs writes one at a time in request order', async () => {
    const events: string[] = [];
    const work = (name: string) => async () => {
      events.push(`${name} start`);
      await new Promise((resolve) => setTimeout(resolve, 5));
      events.push(`${name} end`);
    };
    await Promise.all([DBManager.database.write(work('a')), DBManager.database.write(work('b')), DBManager.database.write(work('c'))]);
    expect(events).toEqual(['a start', 'a end', 'b start', 'b end', 'c start', 'c end']);
  });

  it('status changes skip rows already in the target state', async () => {
    const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: 'b' });
    const a = await ChapterRepository.saveChapter({ parentId: volumeId, name: 'a' });
    const b = await ChapterRepository.saveChapter({ parentId: volumeId, name: 'b' });
    await ChapterRepository.trashChapterById(a);
    const stamped = (await ChapterRepository.findChapterById(a)).updatedAt.getTime();
    tick();
    await ChapterRepository.trashChaptersByParentId(volumeId);
    expect((await ChapterRepository.findChapterById(a)).updatedAt.getTime()).toBe(stamped);
    expect((await ChapterRepository.findChapterById(b)).status).toBe(RecordStatus.Trash);
  });
});

describe('moving chapters by id', () => {
  /** Chapters' names per volume, in list order. */
  async function namesIn(volumeIds: string[]): Promise<string[][]> {
    return Promise.all(
      volumeIds.map(async (volumeId) => (await ChapterRepository.findChaptersByParentIds([volumeId])).map((chapter) => chapter.name)),
    );
  }

  it('puts them behind the last chapter of the target volume, in the order the writer saw them', async () => {
    const first = await VolumeRepository.saveVolume({ name: '第一卷', parentId: 'b' });
    const second = await VolumeRepository.saveVolume({ name: '第二卷', parentId: 'b' });
    const target = await VolumeRepository.saveVolume({ name: '第三卷', parentId: 'b' });
    const [a, b] = [await ChapterRepository.saveChapter({ parentId: first, name: 'a' }), await ChapterRepository.saveChapter({ parentId: first, name: 'b' })];
    const c = await ChapterRepository.saveChapter({ parentId: second, name: 'c' });
    for (const name of ['x', 'y', 'z']) await ChapterRepository.saveChapter({ parentId: target, name });
    // The second volume is listed first; ids come in the order they were checked, a volume id among them.
    await VolumeRepository.updateVolumesSort({ [second]: 0, [first]: 1 });
    await ChapterRepository.updateChaptersParentIdByIds([b, second, c, a], target);
    expect(await namesIn([first, second, target])).toEqual([[], [], ['x', 'y', 'z', 'c', 'a', 'b']]);
    expect((await VolumeRepository.findVolumeById(second)).status).toBe(RecordStatus.Normal);
  });

  it('leaves chapters already in the target where they are', async () => {
    const volume = await VolumeRepository.saveVolume({ name: '第一卷', parentId: 'b' });
    const own = await ChapterRepository.saveChapter({ parentId: volume, name: 'a' });
    await ChapterRepository.saveChapter({ parentId: volume, name: 'b' });
    const before = (await ChapterRepository.findChapterById(own)).updatedAt.getTime();
    tick();
    await ChapterRepository.updateChaptersParentIdByIds([own], volume);
    expect((await ChapterRepository.findChapterById(own)).updatedAt.getTime()).toBe(before);
    expect(await namesIn([volume])).toEqual([['a', 'b']]);
  });
});
