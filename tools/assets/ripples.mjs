// The two looping water-ripple animations (Lottie JSON, 1080 by 1080): rings that rise from a
// breathing drop in the middle, widen and fade, evenly staggered so that the last frame meets the
// first.

import { channels, eased, ellipse, fill, layer, linear, still, stroke, transform } from './lottie.mjs';

const SIZE = 1080;
const RING_DIAMETER = 1000;
const RINGS = 3;
const middle = still([SIZE / 2, SIZE / 2, 0]);
/** Share of a ring's life spent fading in; the rest it fades out while it widens. */
const FADE_IN = 0.12;

/** A ring's scale and opacity at `p`, the part of its life gone (0 to 1). */
const ringScale = (p) => 8 + 92 * p;
const ringOpacity = (p) => (p < FADE_IN ? (100 * p) / FADE_IN : (100 * (1 - p)) / (1 - FADE_IN));

/**
 * Keyframes of `value(p)` (a keyframe value: a list of numbers) for a ring whose life starts `phase` (0 to 1) of a period before frame 0.
 * Between breakpoints the value is linear in time; where the ring ends and is born again the old
 * value is held and the new one follows a hundredth of a frame later.
 */
function ringKeyframes(period, phase, value) {
  const at = value;
  const timeOf = (p) => (((p - phase) % 1) + 1) % 1 * period;
  const rebirth = timeOf(1);
  const stops = [...new Set([0, period, timeOf(FADE_IN), rebirth])].filter((t) => t >= 0 && t <= period).sort((a, b) => a - b);
  const frames = [];
  for (const t of stops) {
    const p = ((t / period + phase) % 1 + 1) % 1;
    if (t === rebirth && t > 0 && t < period) {
      frames.push({ t, s: at(1), h: 1 });
      frames.push({ t: t + 0.01, s: at(0), ...linear });
    } else {
      // Frame `period` ends the last segment: its value is where the ring is when the loop restarts.
      frames.push({ t, s: at(t === period && phase === 0 ? 1 : p), ...linear });
    }
  }
  return frames;
}

/** One animation: `frames` the last frame (the loop is frames 0 to `frames`). */
export function waterRipples({ name, frameRate, frames, color }) {
  const rgb = channels(color);
  const rings = Array.from({ length: RINGS }, (_, k) => {
    const phase = k / RINGS;
    return layer(
      k + 2,
      `ring ${k + 1}`,
      frames,
      transform(
        { a: 1, k: ringKeyframes(frames, phase, (p) => [ringOpacity(p)]) },
        { a: 1, k: ringKeyframes(frames, phase, (p) => [ringScale(p), ringScale(p), 100]) },
        middle,
      ),
      [ellipse(RING_DIAMETER), stroke(rgb, 10), fill(rgb, 14)],
    );
  });
  const drop = layer(
    1,
    'drop',
    frames,
    transform(
      still(100),
      {
        a: 1,
        k: [
          { t: 0, s: [100, 100, 100], ...eased },
          { t: frames / 2, s: [116, 116, 100], ...eased },
          { t: frames, s: [100, 100, 100] },
        ],
      },
      middle,
    ),
    [ellipse(150), fill(rgb, 85)],
  );
  return { v: '5.7.4', nm: name, fr: frameRate, ip: 0, op: frames, w: SIZE, h: SIZE, ddd: 0, assets: [], layers: [drop, ...rings] };
}
