// The chapter store on the real local database (in memory).
import { beforeEach, expect, it } from 'vitest';
import { ChapterRepository, saveChapterContent } from '../data';
import { openTestDatabase } from '../data/testing';
import { localChapterStore } from './chapterStore';

beforeEach(() => void openTestDatabase());

const turns = async (count: number) => {
  for (let turn = 0; turn < count; turn++) await Promise.resolve();
};

it('reads a chapter whose row another part of the screen is creating, whenever in that create the read starts', async () => {
  // The editor's toolbar creates the empty row of a chapter that has none as soon as the chapter
  // is on the route, while the editor reads the chapter to show it.
  for (let lead = 0; lead <= 8; lead++) {
    const id = await ChapterRepository.saveChapter({ parentId: 'v', name: `第${lead}章` });
    const created = saveChapterContent({ id, content: '' });
    await turns(lead);
    expect([undefined, '']).toContain(await localChapterStore.read(id));
    await created;
  }
});
