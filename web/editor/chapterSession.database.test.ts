// The session on the real local database (in memory): what reaches the rows, the word count and
// the backups, which user's database a text ends up in, and what a sync from the account's other
// device (through the stand-in service) does to the shown chapter.
import type { Database } from '@nozbe/watermelondb';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { waitFor } from '../foundation/testing/waiting';
import { runSync } from '../account/sync/runSync';
import type { OtherDevice } from '../account/sync/serverTesting';
import { logInNewAccount, startSyncService, syncSettled, type Service } from '../account/sync/syncTesting';
import { syncPull, syncPush } from '../account/sync/syncTransport';
import { BackupRepository, ChapterRepository, ContentRepository, DBManager, saveChapterContent, Tables, VolumeRepository, type BackupModel, type ChapterModel, type ContentModel } from '../data';
import { openTestDatabase } from '../data/testing';
import { autosaveInterval, ChapterSession, OtherUserError, type SaveNotifier } from './chapterSession';
import { reportedFormOf } from './textDocument';

const counting = vi.hoisted(() => ({ calls: 0 }));
vi.mock('../data/wordCount', async (importOriginal) => {
  const original = await importOriginal<typeof import('../data/wordCount')>();
  return {
    ...original,
    calculateWordCount: (...args: Parameters<typeof original.calculateWordCount>) => {
      counting.calls += 1;
      return original.calculateWordCount(...args);
    },
  };
});

let database: Database;
let chapterId: string;
let session: ChapterSession;
let shown: string[];
let notifier: SaveNotifier & { confirmDiscard: ReturnType<typeof vi.fn> };

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
  database = openTestDatabase();
  const volumeId = await VolumeRepository.saveVolume({ name: '卷', parentId: 'b' });
  chapterId = await ChapterRepository.saveChapter({ parentId: volumeId, name: '第一章' });
  notifier = {
    saved: vi.fn(),
    saveFailed: vi.fn(),
    savesFailing: vi.fn(),
    savesRecovered: vi.fn(),
    loadFailed: vi.fn(),
    confirmDiscard: vi.fn(async () => false),
    keptPulledText: vi.fn(),
    keptOwnText: vi.fn(),
  };
  shown = [];
  session = new ChapterSession({ notifier });
  session.start();
  session.attachEditor({
    setText: (text = '') => void shown.push(text),
    updateText: (text) => void shown.push(text),
    clearUndoHistory: () => undefined,
  });
  counting.calls = 0;
});
afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

/** Opens the chapter and lets the editor report it, as the real one does. */
async function open(): Promise<void> {
  session.openChapter(chapterId);
  await waitFor(() => expect(shown).toHaveLength(1));
  session.reportText(reportedFormOf(shown[0]), 0);
}

const contentIn = async (db: Database) => (await db.get<ContentModel>('t_content').find(chapterId)).content;

describe('the session on the local database', () => {
  it('opening and idling never rewrites a text that starts with line breaks', async () => {
    await saveChapterContent({ id: chapterId, content: '\n\n　　第一段' });
    const before = await ContentRepository.findContentById(chapterId);
    const backups = (await BackupRepository.findBackupsByRecordId(chapterId)).length;
    counting.calls = 0;
    await open();
    vi.advanceTimersByTime(3 * autosaveInterval);
    await session.save();
    expect(await session.leave()).toBe(true);
    const after = await ContentRepository.findContentById(chapterId);
    expect(after?.content).toBe('\n\n　　第一段');
    expect(after?.updatedAt).toBe(before?.updatedAt);
    expect(await BackupRepository.findBackupsByRecordId(chapterId)).toHaveLength(backups);
    expect(counting.calls).toBe(0);
  });

  it('counts the words once per save, not per keystroke', async () => {
    await open(); // creates the missing content row: a save of its own
    counting.calls = 0;
    for (const text of ['第', '第一', '第一段', '第一段。']) session.reportText(text, 0);
    vi.advanceTimersByTime(autosaveInterval);
    expect(await session.leave()).toBe(true);
    expect((await ContentRepository.findContentById(chapterId))?.content).toBe('第一段。');
    await waitFor(async () => expect((await ChapterRepository.findChapterById(chapterId)).count).toBe(3));
    expect(counting.calls).toBe(1);
  });

  it('saves into the database of the user who typed, when the next user logs in mid-edit', async () => {
    await saveChapterContent({ id: chapterId, content: '原文' });
    await open();
    // Far enough from the stored text to take a backup too.
    const typed = '原文，' + '接着写'.repeat(20);
    session.reportText(typed, 0);
    // The next user's database opens; the save the switch starts ends in the first user's
    // database with all its writes: the text, the word count and the backup.
    const next = DBManager.init('next-user');
    await DBManager.flush();
    await waitFor(async () => expect(await contentIn(database)).toBe(typed));
    await waitFor(async () => expect((await database.get<ChapterModel>('t_chapter').find(chapterId)).count).toBe(62));
    const backups = await database.get<BackupModel>('t_backup').query().fetch();
    expect(backups.map((row) => row.content)).toContain(typed);
    await expect(contentIn(next)).rejects.toThrow();

    // Text typed after the switch belongs to the first user too: it is refused, never misplaced.
    session.reportText('原文，接着写，又写', 0);
    vi.advanceTimersByTime(autosaveInterval);
    expect(await session.leave()).toBe(false);
    expect(notifier.confirmDiscard).toHaveBeenCalledWith(new OtherUserError());
    await expect(contentIn(next)).rejects.toThrow();
  });
});

describe('a text the other device syncs into the shown chapter', () => {
  let service: Service;
  let otherDevice: OtherDevice;
  beforeAll(async () => {
    service = await startSyncService();
  });
  afterAll(() => service.stop());
  beforeEach(async () => {
    otherDevice = await logInNewAccount(service);
  });
  afterEach(syncSettled);

  const sync = () => runSync({ syncPull, syncPush, onContinueSync: () => undefined, database: () => DBManager.database });
  const backupTexts = async () => (await BackupRepository.findBackupsByRecordId(chapterId)).map((backup) => backup.content);

  /** The other device rewrites the chapter's text on the server; this page pulls it. */
  async function writtenElsewhere(text: string): Promise<void> {
    const [row] = (await otherDevice.records(Tables.content)).filter((record) => record.id === chapterId);
    await otherDevice.push(Tables.content, [{ ...row, content: text, updated_at: Date.now() }]);
    await sync();
  }

  /** The chapter's text, saved here and synced, open in the editor. */
  async function openSynced(text: string): Promise<void> {
    await saveChapterContent({ id: chapterId, content: text });
    await open();
    await sync();
  }

  it('with nothing unsaved shows it, keeping the own words it replaces and saying so; own saves and their push are not taken for it', async () => {
    await openSynced('原文');
    session.reportText('原文，本机续写', 0);
    vi.advanceTimersByTime(autosaveInterval);
    await waitFor(async () => expect(await contentIn(database)).toBe('原文，本机续写'));
    await sync();
    expect(shown).toEqual(['原文']);

    await writtenElsewhere('原文，他处续写');
    await waitFor(() => expect(shown).toEqual(['原文', '原文，他处续写']));
    session.reportText('原文，他处续写', 0);
    await waitFor(async () => expect(await backupTexts()).toContain('原文，本机续写'));
    await waitFor(() => expect(notifier.keptOwnText).toHaveBeenCalledTimes(1));
    vi.advanceTimersByTime(autosaveInterval);
    expect(await session.leave()).toBe(true);
    expect(await contentIn(database)).toBe('原文，他处续写');
    expect(notifier.keptPulledText).not.toHaveBeenCalled();
  });

  it('while the writer has unsaved text keeps that text, and keeps the synced one as a backup before saving over it', async () => {
    await openSynced('原文');
    session.reportText('原文，本机续写', 0);

    await writtenElsewhere('原文，他处续写');
    await waitFor(() => expect(notifier.keptPulledText).toHaveBeenCalledTimes(1));
    expect(await backupTexts()).toContain('原文，他处续写');
    expect(notifier.keptOwnText).not.toHaveBeenCalled();
    expect(shown).toEqual(['原文']);

    vi.advanceTimersByTime(autosaveInterval);
    expect(await session.leave()).toBe(true);
    expect(await contentIn(database)).toBe('原文，本机续写');
    await sync();
    const [onServer] = (await otherDevice.records(Tables.content)).filter((record) => record.id === chapterId);
    expect(onServer.content).toBe('原文，本机续写');
  });
});
