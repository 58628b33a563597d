// The file name of a chapter's share image: volume and chapter name joined by "_", as one file
// name the host accepts. Linux allows 255 bytes per name, so a long name is cut, never a character
// in half, and keeps its ".png".
import { safeFileName } from '../fileName';

const maxNameBytes = 255;
const extension = '.png';
const encoder = new TextEncoder();

export function chapterShareFileName(volumeName: string, chapterName: string): string {
  let base = safeFileName(`${volumeName}_${chapterName}`);
  const room = maxNameBytes - encoder.encode(extension).length;
  if (encoder.encode(base).length > room) {
    const kept: string[] = [];
    let bytes = 0;
    for (const character of base) {
      const size = encoder.encode(character).length;
      if (bytes + size > room) break;
      kept.push(character);
      bytes += size;
    }
    base = kept.join('');
  }
  return base + extension;
}
