// Book-level actions: creating a book, exporting and importing it as a zip, exporting one chapter
// as text, previewing a book, and the book-related settings. It keeps no state of its own.
import { useMemo } from 'react';
import {
  BookRepository,
  findBookExportFiles,
  findChapterExportFile,
  findFirstChapterByBookId,
  saveBookWithFirstChapter,
} from '../data';
import { Toast } from '../design';
import { Files } from '../shell/files';
import { Router } from '../shell/router';
import { ArchiveRefusal, readBookArchive, writeBookArchive } from './bookArchive';
import { importArchivedChapters, ImportInterrupted } from './bookImport';
import { BookSettings } from './bookSettings';
import { safeFileName } from './fileName';

/** A book as the cover grid shows it. */
export interface GridBookItem {
  uuid: string;
  name: string;
  url: string;
}

export const toGridBookItem = (book: { id: string; name: string; cover: string | null }): GridBookItem => ({
  uuid: book.id,
  name: book.name,
  url: book.cover ?? '',
});

function useGridBookData(): GridBookItem[] | undefined {
  const books = BookRepository.useBooks();
  return useMemo(() => books?.map(toGridBookItem), [books]);
}

/** Creates the book with "第一卷" and "第一章"; the volume shows unfolded in the editor's chapter list. */
async function createNewBook(name: string): Promise<void> {
  const { bookId, volumeId } = await saveBookWithFirstChapter(name);
  BookSettings.toggleUnfoldVolumeId(bookId, volumeId);
}

/** Success once the host has written the file; a refused write is said, not swallowed. */
async function announceWrite(writing: Promise<void>, success: string, failure: string): Promise<void> {
  try {
    await writing;
  } catch {
    Toast.error(failure);
    return;
  }
  Toast.success(success);
}

/** The value `read` gives, or undefined when it fails (a missing record). */
async function readOrNothing<T>(read: Promise<T>): Promise<T | undefined> {
  try {
    return await read;
  } catch {
    return undefined;
  }
}

/** A missing book ends the export without a message. */
async function exportBook(bookId: string): Promise<void> {
  const book = await readOrNothing(findBookExportFiles(bookId));
  if (!book) return;
  const { files, name } = book;
  let bytes: Uint8Array<ArrayBuffer>;
  try {
    bytes = await writeBookArchive(files);
  } catch {
    Toast.error('书籍导出失败！');
    return;
  }
  await announceWrite(Files.exportZipFile(bytes, safeFileName(name)), '书籍导出成功！', '书籍导出失败！');
}

/** Imports a chosen archive as a new book; reports its own outcome. */
function importBook(): void {
  Files.importZipFile()
    .then(importBookFrom)
    // A refused choice (not a .zip, unreadable file) has created nothing and says nothing.
    .catch(() => {});
}

async function importBookFrom(bytes: Uint8Array): Promise<void> {
  let chapters;
  try {
    chapters = await readBookArchive(bytes);
  } catch (error) {
    if (error instanceof ArchiveRefusal) Toast.error(error.message);
    else Toast.error('文件解析失败！');
    return;
  }
  if (chapters.length === 0) {
    Toast.error('文件格式错误！');
    return;
  }
  try {
    await importArchivedChapters(chapters);
  } catch (error) {
    if (!(error instanceof ImportInterrupted)) throw error;
    Toast.error(`导入中断，已导入 ${error.written}/${error.total} 个章节！`);
    return;
  }
  Toast.success('书籍导入成功！');
}

/** A missing chapter ends the export without a message. */
async function exportChapter(chapterId: string): Promise<void> {
  const chapter = await readOrNothing(findChapterExportFile(chapterId));
  if (!chapter) return;
  const { name, content } = chapter;
  await announceWrite(Files.exportTextFile(content, safeFileName(name)), '章节导出成功！', '章节导出失败！');
}

/** A missing book ends the preview without a message. */
async function previewBook(bookId: string): Promise<void> {
  if ((await BookRepository.findBookSafelyById(bookId)).length === 0) return;
  const chapter = await findFirstChapterByBookId(bookId);
  if (chapter) Router.openChapterPreview({ chapterId: chapter.id });
  else Toast.info('当前书籍还没有章节哦～');
}

export const BookService = {
  ...BookSettings,
  useGridBookData,
  createNewBook,
  exportBook,
  importBook,
  exportChapter,
  previewBook,
};
