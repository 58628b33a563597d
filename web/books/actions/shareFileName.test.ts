import { describe, expect, it } from 'vitest';
import { chapterShareFileName } from './shareFileName';

const bytes = (text: string) => new TextEncoder().encode(text).length;

describe('a chapter share image file name', () => {
  it.each([
    ['第一卷', '第一章', '第一卷_第一章.png'],
    ['卷/上', '章\\节\n二', '卷_上_章_节_二.png'],
    ['..', '/etc/passwd', '__etc_passwd.png'],
    ['', '', '_.png'],
  ])('%j and %j give %j', (volume, chapter, name) => expect(chapterShareFileName(volume, chapter)).toBe(name));

  it.each([
    ['Chinese', '长'.repeat(200)],
    ['emoji', '😀'.repeat(100)],
    ['ASCII', 'a'.repeat(400)],
  ])('cuts a long %s name to 255 bytes, keeping whole characters and ".png"', (_, chapter) => {
    const name = chapterShareFileName('卷', chapter);
    expect(bytes(name)).toBeLessThanOrEqual(255);
    expect(bytes(name)).toBeGreaterThan(245);
    expect(name.endsWith('.png')).toBe(true);
    expect(name).not.toContain('\uFFFD');
    expect(chapter.startsWith(name.slice(2, -4))).toBe(true);
  });
});
