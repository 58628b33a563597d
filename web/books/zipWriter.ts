// Writes a zip archive entry by entry, pausing between entries so a large book does not hold the
// page up. The bytes are those the zip library's one-call `zip` writes with its default options:
// deflate at its default level, no extra fields or comments, the UTF-8 flag on non-ASCII names.
import { deflateSync } from 'fflate';
import { crc32 } from './crc32';
import type { Pause } from '../foundation/pageTurns';

export interface ZipInput {
  name: string;
  data: Uint8Array;
}

interface Deflated {
  name: Uint8Array;
  utf8: boolean;
  crc: number;
  size: number;
  data: Uint8Array;
  offset: number;
}

const localHeaderSize = 30;
const centralHeaderSize = 46;
const endRecordSize = 22;
/** Beyond these the format needs its 64-bit records, which a book never comes near. */
export const maxZipEntries = 0xffff;
const maxOffset = 0xffffffff;

const encoder = new TextEncoder();

/** Local time as the zip's DOS date and time, to the even second. */
function dosTime(time: number): number {
  const date = new Date(time);
  const year = date.getFullYear() - 1980;
  if (year < 0 || year > 119) throw new RangeError('date not representable in a zip');
  return (
    ((year << 25) |
      ((date.getMonth() + 1) << 21) |
      (date.getDate() << 16) |
      (date.getHours() << 11) |
      (date.getMinutes() << 5) |
      (date.getSeconds() >> 1)) >>>
    0
  );
}

/** Writes the header fields local and central records share, from "version needed" on. */
function writeCommon(view: DataView, at: number, entry: Deflated, time: number): void {
  view.setUint16(at, 20, true);
  view.setUint16(at + 2, entry.utf8 ? 0x800 : 0, true);
  view.setUint16(at + 4, 8, true);
  view.setUint32(at + 6, time, true);
  view.setUint32(at + 10, entry.crc, true);
  view.setUint32(at + 14, entry.data.length, true);
  view.setUint32(at + 18, entry.size, true);
  view.setUint16(at + 22, entry.name.length, true);
  view.setUint16(at + 24, 0, true);
}

/** The archive of `inputs` in their order; throws when it cannot be written. */
export async function writeZip(inputs: readonly ZipInput[], pause: Pause, mtime = Date.now()): Promise<Uint8Array<ArrayBuffer>> {
  if (inputs.length > maxZipEntries) throw new RangeError('too many entries for a zip');
  const time = dosTime(mtime);
  const entries: Deflated[] = [];
  let offset = 0;
  let centralSize = 0;
  for (const { name, data } of inputs) {
    const nameBytes = encoder.encode(name);
    if (nameBytes.length > 0xffff) throw new RangeError('entry name too long for a zip');
    const deflated = deflateSync(data);
    entries.push({ name: nameBytes, utf8: nameBytes.length !== name.length, crc: crc32(data), size: data.length, data: deflated, offset });
    offset += localHeaderSize + nameBytes.length + deflated.length;
    centralSize += centralHeaderSize + nameBytes.length;
    if (offset > maxOffset || data.length > maxOffset) throw new RangeError('archive too large for a zip');
    await pause();
  }

  const out = new Uint8Array(offset + centralSize + endRecordSize);
  const view = new DataView(out.buffer);
  let at = 0;
  for (const entry of entries) {
    view.setUint32(at, 0x04034b50, true);
    writeCommon(view, at + 4, entry, time);
    out.set(entry.name, at + localHeaderSize);
    out.set(entry.data, at + localHeaderSize + entry.name.length);
    at += localHeaderSize + entry.name.length + entry.data.length;
  }
  for (const entry of entries) {
    view.setUint32(at, 0x02014b50, true);
    view.setUint16(at + 4, 20, true); // made by: version 2.0, attributes of no particular system
    writeCommon(view, at + 6, entry, time);
    // comment length, disk, internal and external attributes stay 0
    view.setUint32(at + 42, entry.offset, true);
    out.set(entry.name, at + centralHeaderSize);
    at += centralHeaderSize + entry.name.length;
  }
  view.setUint32(at, 0x06054b50, true);
  view.setUint16(at + 8, entries.length, true);
  view.setUint16(at + 10, entries.length, true);
  view.setUint32(at + 12, centralSize, true);
  view.setUint32(at + 16, offset, true);
  return out;
}
