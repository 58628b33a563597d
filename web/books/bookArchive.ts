// The zip of an exported book: one UTF-8 text entry per chapter under
// "<book>_(<id>)/<volume>_(<id>)/<chapter>_(<id>).txt", written with the zip library's defaults,
// and the checked reading of such an archive for an import. Both give the page its turn between
// entries, so a book of thousands of chapters does not freeze it.
import { Utils, type NamedId } from '../shell/utils';
import { pageTurns, type Pause } from '../foundation/pageTurns';
import { listZipEntries, ZipError, type ZipFault } from './zipReader';
import { maxZipEntries, writeZip } from './zipWriter';

export interface ArchiveFile {
  path: string;
  content: string;
}

export interface ArchivedChapter {
  book: NamedId;
  volume: NamedId;
  chapter: NamedId;
  text: string;
}

/**
 * What an import accepts at most: what a book can be. As many entries as an export writes, so every
 * exported book imports back; and more text than a writer's book comes near, so that an archive
 * declaring far more (half a megabyte of zeros that inflates to 500 MB) is refused uninflated.
 */
export const archiveLimits = { maxEntries: maxZipEntries, maxEntrySize: 16 * 1024 * 1024, maxTotalSize: 256 * 1024 * 1024 };

/** Why an archive was refused: the text tells the writer. */
export class ArchiveRefusal extends Error {}

const faultTexts: Record<ZipFault, string> = {
  unreadable: '文件解析失败！',
  tooManyEntries: '文件中的条目过多，无法导入！',
  tooLarge: '文件过大，无法导入！',
  damaged: '文件已损坏，无法导入！',
};

const encoder = new TextEncoder();
/** Bytes of text decoded at a time: a few milliseconds' work, so a long chapter does not hold the page up. */
const decodeStep = 1024 * 1024;

/** Zips the files in their order; rejects when zipping fails. */
export async function writeBookArchive(files: readonly ArchiveFile[]): Promise<Uint8Array<ArrayBuffer>> {
  const pause = pageTurns();
  const entries = [];
  for (const { path, content } of files) {
    entries.push({ name: path, data: encoder.encode(content) });
    await pause();
  }
  return writeZip(entries, pause);
}

/**
 * The chapters of an archive, in the archive's order; entries whose path is not a chapter path are
 * left out unread. The whole archive is checked before anything is returned, so a refused archive
 * has written nothing. Rejects with an `ArchiveRefusal`.
 */
export async function readBookArchive(bytes: Uint8Array): Promise<ArchivedChapter[]> {
  const pause = pageTurns();
  try {
    const chapters: ArchivedChapter[] = [];
    for (const entry of listZipEntries(bytes, archiveLimits)) {
      const path = Utils.parseZipFileName(entry.name);
      if (!path) continue;
      if (!entry.nameIsUtf8) throw notUtf8(path.chapter.name);
      chapters.push({ ...path, text: await decodeText(await entry.read(pause), path.chapter.name, pause) });
      await pause();
    }
    refuseTangledIds(chapters);
    return chapters;
  } catch (error) {
    if (error instanceof ZipError) throw new ArchiveRefusal(faultTexts[error.fault]);
    throw error;
  }
}

/**
 * Import remembers books and volumes in one map of archived ids, so a book id that also names a
 * volume would file that volume's chapters under the book, where no list shows them; and a chapter
 * id met twice is the same chapter archived twice. Neither comes from an export.
 */
function refuseTangledIds(chapters: readonly ArchivedChapter[]): void {
  const bookIds = new Set(chapters.map(({ book }) => book.id));
  const chapterIds = new Set<string>();
  for (const { volume, chapter } of chapters) {
    if (bookIds.has(volume.id) || chapterIds.has(chapter.id)) throw new ArchiveRefusal('文件格式错误！');
    chapterIds.add(chapter.id);
  }
}

/** A chapter whose name or text is not UTF-8: refused rather than imported garbled. */
const notUtf8 = (chapterName: string) => new ArchiveRefusal(`「${chapterName}」不是 UTF-8 文本，无法导入！`);

async function decodeText(bytes: Uint8Array, chapterName: string, pause: Pause): Promise<string> {
  const decoder = new TextDecoder('utf-8', { fatal: true });
  const parts: string[] = [];
  try {
    for (let at = 0; at < bytes.length; at += decodeStep) {
      parts.push(decoder.decode(bytes.subarray(at, at + decodeStep), { stream: true }));
      await pause();
    }
    parts.push(decoder.decode());
  } catch {
    throw notUtf8(chapterName);
  }
  return parts.join('');
}
