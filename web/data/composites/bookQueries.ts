// Lookups, sums and exports over a whole book, creating a book, and saving a chapter's text.
import { calculateWordCount } from '../wordCount';
import { BookRepository } from '../repositories/bookRepository';
import { ChapterRepository } from '../repositories/chapterRepository';
import { ContentRepository } from '../repositories/contentRepository';
import { VolumeRepository } from '../repositories/volumeRepository';
import { ids } from '../repositories/conventions';
import type { ChapterModel } from '../models';

export interface ExportFile {
  path: string;
  content: string;
}

export interface BookExportList {
  files: ExportFile[];
  name: string;
}

export async function findBookWordCount(bookId: string): Promise<number> {
  return ChapterRepository.findChaptersWordCountByParentIds(await VolumeRepository.findVolumeIdsByParentId(bookId));
}

export async function findBookIdByChapterId(chapterId: string): Promise<string> {
  return VolumeRepository.findVolumeParentIdById(await ChapterRepository.findChapterParentIdById(chapterId));
}

export async function findFirstChapterByBookId(bookId: string): Promise<ChapterModel | undefined> {
  for (const volume of await VolumeRepository.findVolumesByParentId(bookId)) {
    const [first] = await ChapterRepository.findFirstChapterByParentId(volume.id);
    if (first) return first;
  }
  return undefined;
}

export async function findLatestEditedChapterIdByBookId(bookId: string): Promise<string | undefined> {
  const volumeIds = await VolumeRepository.findVolumeIdsByParentId(bookId);
  const [chapter] = await ChapterRepository.findLatestEditedChapterByParentIds(volumeIds);
  return chapter?.id;
}

/** The previous chapter, crossing into the previous volume's last chapter (one volume only). */
export async function findPreviousChapterInBook(chapterId: string): Promise<ChapterModel | undefined> {
  const [previous] = await ChapterRepository.findPreviousChapter(chapterId);
  if (previous) return previous;
  const [volume] = await VolumeRepository.findPreviousVolume(await ChapterRepository.findChapterParentIdById(chapterId));
  if (!volume) return undefined;
  return (await ChapterRepository.findLastChapterByParentId(volume.id))[0];
}

/** The next chapter, crossing into the next volume's first chapter (one volume only). */
export async function findNextChapterInBook(chapterId: string): Promise<ChapterModel | undefined> {
  const [next] = await ChapterRepository.findNextChapter(chapterId);
  if (next) return next;
  const [volume] = await VolumeRepository.findNextVolume(await ChapterRepository.findChapterParentIdById(chapterId));
  if (!volume) return undefined;
  return (await ChapterRepository.findFirstChapterByParentId(volume.id))[0];
}

async function chapterText(chapterId: string): Promise<string> {
  const [row] = await ContentRepository.findContentSafelyById(chapterId);
  return row?.content ?? '';
}

/**
 * A "/" in a name would split its entry's path into more segments than a chapter path has: zip
 * tools would make folders of it, and an import would leave the chapter (or the whole book) behind.
 * It is written as the full-width "／", which reads the same to the writer.
 */
const segment = (record: { name: string; id: string }) => `${record.name.replaceAll('/', '／')}_(${record.id})`;

export async function findBookExportFiles(bookId: string): Promise<BookExportList> {
  const book = await BookRepository.findBookById(bookId);
  const files: ExportFile[] = [];
  for (const volume of await VolumeRepository.findVolumesByParentId(bookId)) {
    // In the order the writer sees them, so that an import brings them back in that order.
    const chapters = await ChapterRepository.findChaptersByParentIds([volume.id]);
    const texts = new Map((await ContentRepository.findContentsByIds(ids(chapters))).map((row) => [row.id, row.content]));
    for (const chapter of chapters) {
      files.push({ path: `${segment(book)}/${segment(volume)}/${segment(chapter)}.txt`, content: texts.get(chapter.id) ?? '' });
    }
  }
  return { files, name: book.name };
}

export async function findChapterExportFile(chapterId: string): Promise<{ name: string; content: string }> {
  const chapter = await ChapterRepository.findChapterById(chapterId);
  const volume = await VolumeRepository.findVolumeById(chapter.parentId);
  return { name: `${volume.name}_${chapter.name}`, content: await chapterText(chapterId) };
}

export async function saveBookWithFirstChapter(
  name: string,
): Promise<{ bookId: string; volumeId: string; chapterId: string }> {
  const bookId = await BookRepository.saveBook({ name });
  const volumeId = await VolumeRepository.saveVolume({ name: '第一卷', parentId: bookId });
  const chapterId = await ChapterRepository.saveChapter({ name: '第一章', parentId: volumeId });
  return { bookId, volumeId, chapterId };
}

/** The sort map after a drag: each row's position in its new order. */
export function buildSortMap(rows: readonly { uuid: string }[]): Record<string, number> {
  return Object.fromEntries(rows.map((row, position) => [row.uuid, position]));
}

/** Saves a chapter's text; a changed text also rewrites the chapter's word count. */
export function saveChapterContent({ id, content }: { id: string; content?: string | null }): Promise<void> {
  return ContentRepository.saveContent({
    id,
    content,
    onUpdate: (database) => ChapterRepository.updateChapterCount({ id, count: calculateWordCount(content) }, database),
  });
}

/** Nothing can be recovered on this device. */
export async function recoverUserData(_userId = ''): Promise<number> {
  return 0;
}

