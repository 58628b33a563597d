// For tests: zip archives written field by field, to say what a careless or hostile writer would —
// names in any bytes with or without the UTF-8 flag, sizes that lie, an end record whose count
// wrapped, data deflated elsewhere.
import { deflateSync } from 'fflate';
import { crc32 } from './crc32';

export interface CraftedEntry {
  /** A text is written as UTF-8. */
  name: string | Uint8Array;
  /** The entry's bytes as they stand in the archive (deflated unless `method` is 0). */
  data: Uint8Array;
  /** The uncompressed size and checksum the archive declares. */
  size: number;
  crc: number;
  method?: 0 | 8;
  /** The UTF-8 flag (bit 11); by default set on a name with bytes beyond ASCII. */
  utf8?: boolean;
}

/** Fields of the end record to write in place of the true ones. */
export interface CraftedEnd {
  count?: number;
  directorySize?: number;
}

const encoder = new TextEncoder();

/** An entry holding `content`, deflated, with its true size and checksum. */
export function deflatedEntry(name: string | Uint8Array, content: Uint8Array): CraftedEntry {
  return { name, data: deflateSync(content), size: content.length, crc: crc32(content) };
}

export function craftZip(entries: readonly CraftedEntry[], end: CraftedEnd = {}): Uint8Array {
  const named = entries.map((entry) => {
    const name = typeof entry.name === 'string' ? encoder.encode(entry.name) : entry.name;
    return { ...entry, name, flags: (entry.utf8 ?? name.some((byte) => byte > 0x7f)) ? 0x800 : 0 };
  });
  const localSize = named.reduce((sum, { name, data }) => sum + 30 + name.length + data.length, 0);
  const directorySize = named.reduce((sum, { name }) => sum + 46 + name.length, 0);
  const out = new Uint8Array(localSize + directorySize + 22);
  const view = new DataView(out.buffer);
  /** The fields local and central headers share, from "version needed" on. */
  const common = (at: number, entry: (typeof named)[number]) => {
    view.setUint16(at, 20, true);
    view.setUint16(at + 2, entry.flags, true);
    view.setUint16(at + 4, entry.method ?? 8, true);
    view.setUint32(at + 10, entry.crc, true);
    view.setUint32(at + 14, entry.data.length, true);
    view.setUint32(at + 18, entry.size, true);
    view.setUint16(at + 22, entry.name.length, true);
  };
  const offsets: number[] = [];
  let at = 0;
  for (const entry of named) {
    offsets.push(at);
    view.setUint32(at, 0x04034b50, true);
    common(at + 4, entry);
    out.set(entry.name, at + 30);
    out.set(entry.data, at + 30 + entry.name.length);
    at += 30 + entry.name.length + entry.data.length;
  }
  named.forEach((entry, n) => {
    view.setUint32(at, 0x02014b50, true);
    view.setUint16(at + 4, 20, true);
    common(at + 6, entry);
    view.setUint32(at + 42, offsets[n], true);
    out.set(entry.name, at + 46);
    at += 46 + entry.name.length;
  });
  const count = (end.count ?? named.length) & 0xffff;
  view.setUint32(at, 0x06054b50, true);
  view.setUint16(at + 8, count, true);
  view.setUint16(at + 10, count, true);
  view.setUint32(at + 12, end.directorySize ?? directorySize, true);
  view.setUint32(at + 16, localSize, true);
  return out;
}
