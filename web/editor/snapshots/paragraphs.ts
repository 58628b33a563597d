// The compared text cut into its paragraphs (each keeps its closing line feed), so a long chapter
// can be put on screen a few paragraphs at a time.
import type { DiffSegment } from './versions';

export function diffParagraphs(segments: readonly DiffSegment[]): DiffSegment[][] {
  const paragraphs: DiffSegment[][] = [[]];
  for (const [operation, text] of segments) {
    const lines = text.split('\n');
    lines.forEach((line, index) => {
      const last = index === lines.length - 1;
      const piece = last ? line : `${line}\n`;
      if (piece) paragraphs[paragraphs.length - 1].push([operation, piece]);
      if (!last) paragraphs.push([]);
    });
  }
  if (paragraphs.length > 1 && paragraphs[paragraphs.length - 1].length === 0) paragraphs.pop();
  return paragraphs;
}

/** How many paragraphs, from `from` on, make up the next batch of about `budget` characters (at least one). */
export function nextBatchEnd(paragraphs: readonly DiffSegment[][], from: number, budget: number): number {
  let end = from;
  let size = 0;
  while (end < paragraphs.length && (end === from || size < budget)) {
    size += paragraphs[end].reduce((sum, [, text]) => sum + text.length, 0);
    end += 1;
  }
  return end;
}
