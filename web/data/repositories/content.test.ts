// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../../foundation/testing/waiting';
import { saveChapterContent } from '../composites/bookQueries';
import { WordCountMode } from '../enums';
import { openTestDatabase } from '../testing';
import { calculateWordCount } from '../wordCount';
import { BackupRepository } from './backupRepository';
import { ChapterRepository } from './chapterRepository';
import { ContentRepository } from './contentRepository';
import { VolumeRepository } from './volumeRepository';

let now = 1_700_000_000_000;
let chapterId: string;
beforeEach(async () => {
  openTestDatabase();
  vi.spyOn(Date, 'now').mockImplementation(() => (now += 10));
  const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: 'b' });
  chapterId = await ChapterRepository.saveChapter({ parentId: volumeId, name: '第一章' });
});
afterEach(() => vi.restoreAllMocks());

const backups = () => BackupRepository.findBackupsByRecordId(chapterId);
const text = (length: number, char = '字') => char.repeat(length);

describe('saving a chapter text', () => {
  it('stores the first text with a backup, whatever its length, and the word count', async () => {
    await saveChapterContent({ id: chapterId, content: '你好 hello，世界' });
    expect((await ContentRepository.findContentById(chapterId))?.content).toBe('你好 hello，世界');
    expect((await backups()).map((backup) => backup.content)).toEqual(['你好 hello，世界']);
    await waitFor(async () => expect((await ChapterRepository.findChapterById(chapterId)).count).toBe(4));
  });

  it('writes nothing for an unchanged text: no count, no backup, no updated_at', async () => {
    await saveChapterContent({ id: chapterId, content: text(100) });
    const content = await ContentRepository.findContentById(chapterId);
    const chapter = await ChapterRepository.findChapterById(chapterId);
    const before = [{ ...content!._raw }, { ...chapter._raw }];
    await saveChapterContent({ id: chapterId, content: text(100) });
    expect([content!._raw, chapter._raw]).toEqual(before);
    expect(await backups()).toHaveLength(1);
  });

  it('creates a row with null content when opened without text', async () => {
    await saveChapterContent({ id: chapterId, content: undefined });
    expect((await ContentRepository.findContentById(chapterId))?.content).toBeNull();
    expect((await backups())[0].content).toBeNull();
  });

  it.each([
    ['49 characters replaced', text(49, '甲') + text(100), 1],
    ['50 characters replaced', text(50, '甲') + text(100), 2],
    ['49 characters appended', text(149), 1],
    ['50 characters appended', text(150), 2],
    ['49 characters deleted', text(51), 1],
    ['50 characters deleted', text(50), 2],
  ])('%s against the newest backup', async (_, next, expected) => {
    await ContentRepository.saveContent({ id: chapterId, content: text(100) });
    await ContentRepository.saveContent({ id: chapterId, content: next });
    expect(await backups()).toHaveLength(expected);
  });

  it('measures against the newest backup, not the previous save', async () => {
    await ContentRepository.saveContent({ id: chapterId, content: text(100) });
    await ContentRepository.saveContent({ id: chapterId, content: text(130) });
    expect(await backups()).toHaveLength(1);
    await ContentRepository.saveContent({ id: chapterId, content: text(160) });
    expect(await backups()).toHaveLength(2);
  });

  it('counts a replaced passage as deleted plus inserted', async () => {
    const base = text(50, '前') + text(30, '甲') + text(50, '后');
    await ContentRepository.saveContent({ id: chapterId, content: base });
    await ContentRepository.saveContent({ id: chapterId, content: base.replace(text(30, '甲'), text(20, '乙')) });
    expect(await backups()).toHaveLength(2);
  });

  it('the content save still succeeds when the chapter behind the count is gone', async () => {
    await expect(saveChapterContent({ id: 'no-chapter', content: 'x' })).resolves.toBeUndefined();
    expect((await ContentRepository.findContentById('no-chapter'))?.content).toBe('x');
  });
});

describe('backup retention', () => {
  it('the 31st backup removes the oldest in the same write; chapters keep separate histories', async () => {
    for (let i = 1; i <= 31; i++) await BackupRepository.saveBackupAndCleanup({ recordId: chapterId, content: `v${i}` });
    await BackupRepository.saveBackupAndCleanup({ recordId: 'other', content: 'o' });
    const kept = await backups();
    expect(kept).toHaveLength(30);
    expect(kept[0].content).toBe('v31');
    expect(kept.at(-1)?.content).toBe('v2');
    expect(await BackupRepository.findBackupsByRecordId('other')).toHaveLength(1);
  });

  it('never prunes the backup just stored, even when the clock went back', async () => {
    for (let i = 1; i <= 30; i++) await BackupRepository.saveBackupAndCleanup({ recordId: chapterId, content: `v${i}` });
    now -= 1_000_000;
    const id = await BackupRepository.saveBackupAndCleanup({ recordId: chapterId, content: 'after the clock went back' });
    const kept = await backups();
    expect(kept).toHaveLength(30);
    expect(kept.map((backup) => backup.id)).toContain(id);
    expect(kept.map((backup) => backup.content)).not.toContain('v1');
  });

  it('orders backups stamped in the same millisecond by when they were stored', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(now);
    for (const content of ['a', 'b', 'c']) await BackupRepository.saveBackupAndCleanup({ recordId: chapterId, content });
    expect((await backups()).map((backup) => backup.content)).toEqual(['c', 'b', 'a']);
    expect((await BackupRepository.findLastBackupByRecordId(chapterId))[0].content).toBe('c');
  });

  it('backups are stored already synced, so sync never sends them', async () => {
    await BackupRepository.saveBackupAndCleanup({ recordId: chapterId, content: 'x' });
    expect((await backups())[0]._raw._status).toBe('synced');
  });
});

describe('calculateWordCount', () => {
  const mixed = '写作abc 123，。\n字\u3000Ａ';
  it.each([
    [WordCountMode.ChineseCharacters, mixed, 3],
    [WordCountMode.Characters, mixed, 14],
    [WordCountMode.CharactersWithOutSpaces, mixed, 12],
    [WordCountMode.ChineseCharacters, '', 0],
    [WordCountMode.ChineseCharacters, null, 0],
    [WordCountMode.ChineseCharacters, '\u4e00\u9fff\u3400\u{20000}', 2],
  ])('mode %i of %j is %i', (mode, input, expected) => expect(calculateWordCount(input, mode)).toBe(expected));
});
