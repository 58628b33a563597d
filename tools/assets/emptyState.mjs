// The empty-state animation (Lottie JSON, 120 by 120, 25 frames per second, frames 0 to 50): a
// blank sheet of paper that floats up and settles again above its shadow, which narrows and fades
// while the sheet is up, so that the last frame meets the first.
import { channels, eased, ellipse, fill, group, layer, rectangle, still, stroke, transform } from './lottie.mjs';

const SIZE = 120;
const FRAMES = 50;
const LIFT = 8;

/** Keyframes that leave `rest`, reach `top` halfway and come back, eased at both ends. */
const bob = (rest, top) => ({
  a: 1,
  k: [
    { t: 0, s: rest, ...eased },
    { t: FRAMES / 2, s: top, ...eased },
    { t: FRAMES, s: rest },
  ],
});

export function emptyState() {
  const paper = channels('#F5F6FA');
  const ink = channels('#C7C7CC');
  const shadow = layer(
    2,
    'shadow',
    FRAMES,
    transform(bob([70], [40]), bob([100, 100, 100], [78, 78, 100]), still([SIZE / 2, 100, 0])),
    [ellipse(56, 8), fill(ink, 100)],
  );
  // Three lines of writing; the last one shorter, as a paragraph ends.
  const lines = [
    [30, -16],
    [30, -5],
    [20, 6],
  ].map(([width, y], index) => group(`line ${index + 1}`, [rectangle(width, 4, 2, [(width - 30) / 2, y]), fill(ink, 100)]));
  const sheet = layer(
    1,
    'sheet',
    FRAMES,
    transform(still(100), still([100, 100, 100]), bob([SIZE / 2, 54, 0], [SIZE / 2, 54 - LIFT, 0])),
    [...lines, rectangle(52, 64, 6), stroke(ink, 2.5), fill(paper, 100)],
  );
  return { v: '5.7.4', nm: 'empty', fr: 25, ip: 0, op: FRAMES, w: SIZE, h: SIZE, ddd: 0, assets: [], layers: [sheet, shadow] };
}
