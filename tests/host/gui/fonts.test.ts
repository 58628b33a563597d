// Chinese text must be readable on a fresh machine: the page's own font, as the host's web view
// resolves it, draws each Chinese character with its own glyph, not the one empty box that stands
// for a character no installed font has.
import { expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';

const running = hostForTests();

it('draws different Chinese characters differently, and none as the missing-glyph box', async () => {
  const drawings = await running.host.eval<Record<string, string>>(`
    const font = getComputedStyle(document.body).fontFamily;
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 64;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const draw = (character) => {
      context.clearRect(0, 0, 64, 64);
      context.font = '48px ' + font;
      context.fillText(character, 8, 52);
      const alpha = context.getImageData(0, 0, 64, 64).data.filter((_, i) => i % 4 === 3);
      return Array.from(alpha, (a) => (a > 127 ? '#' : '.')).join('');
    };
    // U+10FFFD is a private-use character that no font draws: the missing-glyph box.
    return Object.fromEntries(['砚', '舟', '写', '\\u{10FFFD}'].map((c) => [c, draw(c)]));`);
  const missing = drawings['\u{10FFFD}'];
  const chinese = ['砚', '舟', '写'].map((character) => drawings[character]);
  for (const drawing of chinese) {
    expect(drawing).toContain('#');
    expect(drawing).not.toBe(missing);
  }
  expect(new Set(chinese).size).toBe(3);
});
