// Reads a zip archive that came from outside, within limits. The central directory is read first,
// whole, from its end record's offset and size, so the entry count and the declared sizes are
// checked before anything is inflated; each entry is then inflated in small steps and stops as soon
// as it outgrows its declared size (a forged size cannot make it fill memory), and its CRC-32 is
// compared with the archive's. A large entry gives the page its turn between steps.
import { Inflate, inflateSync } from 'fflate';
import { crc32 } from './crc32';
import type { Pause } from '../foundation/pageTurns';

export interface ZipLimits {
  maxEntries: number;
  /** The most bytes one entry may declare once inflated. */
  maxEntrySize: number;
  /** The most bytes all entries may declare together once inflated. */
  maxTotalSize: number;
}

export type ZipFault =
  /** Not a zip, an unknown method, an encrypted or truncated entry, a directory its end record does not describe. */
  | 'unreadable'
  | 'tooManyEntries'
  | 'tooLarge'
  /** The entry inflates to another size than it declares, or fails its checksum. */
  | 'damaged';

export class ZipError extends Error {
  constructor(
    readonly fault: ZipFault,
    readonly entryName?: string,
  ) {
    super(entryName ? `${fault}: ${entryName}` : fault);
  }
}

export interface ZipEntry {
  /** The stored name read as UTF-8; a byte that is not UTF-8 reads as U+FFFD. */
  name: string;
  /** Whether the stored name is UTF-8 through and through. */
  nameIsUtf8: boolean;
  /** Inflates and checks the entry, pausing between steps; rejects with a `ZipError`. */
  read(pause: Pause): Promise<Uint8Array>;
}

const endRecordSignature = 0x06054b50;
const centralSignature = 0x02014b50;
const localSignature = 0x04034b50;
const endRecordSize = 22;
const centralHeaderSize = 46;
const longestComment = 0xffff;
/**
 * An entry declaring at most this many bytes is inflated in one call: much cheaper than steps for
 * the many small chapters of a book. The call writes into a buffer of the declared size and stops
 * when it is full, so it is a few milliseconds at most whatever the data would inflate to; data
 * that would have gone on fails the checksum.
 */
const oneCallLimit = 1024 * 1024;
/**
 * Compressed bytes handed to the stepwise inflater at a time. One step produces at most about
 * 4 MiB, so a step stays well within what the page may be held up, and an entry that outgrows its
 * declared size is stopped within that much.
 */
const inflateStep = 4 * 1024;

const utf8 = new TextDecoder('utf-8');
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

function findEndRecord(view: DataView): number {
  const last = view.byteLength - endRecordSize;
  for (let at = last; at >= 0 && last - at <= longestComment; at--) {
    if (view.getUint32(at, true) === endRecordSignature) return at;
  }
  throw new ZipError('unreadable');
}

/**
 * Read as UTF-8 whether or not the archive sets its UTF-8 flag: a name in another encoding is told
 * apart, not turned into other characters.
 */
function readName(bytes: Uint8Array): Pick<ZipEntry, 'name' | 'nameIsUtf8'> {
  try {
    return { name: strictUtf8.decode(bytes), nameIsUtf8: true };
  } catch {
    return { name: utf8.decode(bytes), nameIsUtf8: false };
  }
}

async function inflateChecked(compressed: Uint8Array, size: number, checksum: number, name: string, pause: Pause): Promise<Uint8Array> {
  if (size > oneCallLimit) return inflateInSteps(compressed, size, checksum, name, pause);
  let content: Uint8Array;
  try {
    content = inflateSync(compressed, { out: new Uint8Array(size) });
  } catch {
    throw new ZipError('damaged', name);
  }
  if (content.length !== size || crc32(content) !== checksum) throw new ZipError('damaged', name);
  return content;
}

async function inflateInSteps(compressed: Uint8Array, size: number, checksum: number, name: string, pause: Pause): Promise<Uint8Array> {
  const out = new Uint8Array(size);
  let written = 0;
  let sum = 0;
  const inflater = new Inflate((chunk) => {
    if (written + chunk.length > size) throw new ZipError('damaged', name);
    out.set(chunk, written);
    written += chunk.length;
    sum = crc32(chunk, sum);
  });
  try {
    for (let at = 0; at < compressed.length; at += inflateStep) {
      const end = Math.min(at + inflateStep, compressed.length);
      inflater.push(compressed.subarray(at, end), end === compressed.length);
      await pause();
    }
  } catch (error) {
    if (error instanceof ZipError) throw error;
    throw new ZipError('damaged', name);
  }
  if (written !== size || sum !== checksum) throw new ZipError('damaged', name);
  return out;
}

function readStored(data: Uint8Array, size: number, checksum: number, name: string): Uint8Array {
  if (data.length !== size || crc32(data) !== checksum) throw new ZipError('damaged', name);
  return data.slice();
}

/**
 * Lists the archive's entries in the order of its central directory; throws a `ZipError`. The
 * directory is read to the end its end record gives, and must hold exactly the entries that record
 * counts: the count is only 16 bits, so an archive of more entries than that would otherwise pass
 * for one of a few.
 */
export function listZipEntries(bytes: Uint8Array, limits: ZipLimits): ZipEntry[] {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes.length < endRecordSize) throw new ZipError('unreadable');
  const end = findEndRecord(view);
  const count = view.getUint16(end + 10, true);
  const directoryStart = view.getUint32(end + 16, true);
  const directoryEnd = directoryStart + view.getUint32(end + 12, true);
  if (directoryEnd > end) throw new ZipError('unreadable');

  const entries: ZipEntry[] = [];
  let declaredTotal = 0;
  let at = directoryStart;
  while (at < directoryEnd) {
    if (entries.length === limits.maxEntries) throw new ZipError('tooManyEntries');
    if (at + centralHeaderSize > directoryEnd || view.getUint32(at, true) !== centralSignature) throw new ZipError('unreadable');
    const flags = view.getUint16(at + 8, true);
    const method = view.getUint16(at + 10, true);
    const checksum = view.getUint32(at + 16, true);
    const compressedSize = view.getUint32(at + 20, true);
    const size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const headerEnd = at + centralHeaderSize + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const localAt = view.getUint32(at + 42, true);
    if (headerEnd > directoryEnd) throw new ZipError('unreadable');
    const { name, nameIsUtf8 } = readName(bytes.subarray(at + centralHeaderSize, at + centralHeaderSize + nameLength));
    if (flags & 1 || (method !== 0 && method !== 8)) throw new ZipError('unreadable', name);
    if (size > limits.maxEntrySize) throw new ZipError('tooLarge', name);
    declaredTotal += size;
    if (declaredTotal > limits.maxTotalSize) throw new ZipError('tooLarge');
    if (localAt + 30 > bytes.length || view.getUint32(localAt, true) !== localSignature) throw new ZipError('unreadable', name);
    const dataAt = localAt + 30 + view.getUint16(localAt + 26, true) + view.getUint16(localAt + 28, true);
    if (dataAt + compressedSize > bytes.length) throw new ZipError('unreadable', name);
    const data = bytes.subarray(dataAt, dataAt + compressedSize);

    entries.push({
      name,
      nameIsUtf8,
      read: async (pause) =>
        method === 0 ? readStored(data, size, checksum, name) : inflateChecked(data, size, checksum, name, pause),
    });
    at = headerEnd;
  }
  if (at !== directoryEnd || entries.length !== count) throw new ZipError('unreadable');
  return entries;
}
