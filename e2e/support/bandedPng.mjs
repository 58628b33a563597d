// Pictures of any size that stay a few KB on disk, for the picture tests and benchmarks.
import { crc32, deflateSync } from 'node:zlib';

/** One PNG chunk: its length, type, data and the CRC of type and data. */
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

/**
 * A PNG of `width` × `height` pixels in `colour`, with the columns from `band.from` up to (not
 * including) `band.to` in `band.colour`. It has two palette colours at one bit a pixel, and every
 * row is the same, so even 16384 × 16384 packs into some 30 KB.
 *
 * @param {number} width
 * @param {number} height
 * @param {[number, number, number]} colour
 * @param {{ from: number; to: number; colour: [number, number, number] }} [band]
 * @returns {Buffer}
 */
export function bandedPng(width, height, colour, band = { from: 0, to: 0, colour }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 1; // bits a pixel
  header[9] = 3; // palette colours
  const row = Buffer.alloc(1 + Math.ceil(width / 8)); // a leading 0: the row is stored unfiltered
  for (let x = band.from; x < Math.min(band.to, width); x++) row[1 + (x >> 3)] |= 0x80 >> (x & 7);
  const rows = Buffer.alloc(row.length * height);
  for (let y = 0; y < height; y++) row.copy(rows, y * row.length);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('PLTE', Buffer.from([...colour, ...band.colour])),
    chunk('IDAT', deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
