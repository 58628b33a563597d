import { describe, expect, it } from 'vitest';
import { FIRST_RETRY_MS, LONGEST_RETRY_MS, WritePacing } from './writePacing';

describe('the pacing of writes that storage refuses', () => {
  it('writes until refused, then waits twice as long after each refusal, up to the longest wait', () => {
    const pacing = new WritePacing();
    const full = new Error('quota');
    expect(pacing.refusalAt(0)).toBeNull();

    let now = 0;
    const waits: number[] = [];
    for (let refusals = 0; refusals < 8; refusals++) {
      pacing.refused(full, now);
      const from = now;
      while (pacing.refusalAt(now)) now += 100;
      waits.push(now - from);
    }
    expect(waits).toEqual([1_000, 2_000, 4_000, 8_000, 16_000, 16_000, 16_000, 16_000]);
    expect(waits[0]).toBe(FIRST_RETRY_MS);
    expect(Math.max(...waits)).toBe(LONGEST_RETRY_MS);
  });

  it('meets the last refusal without writing while the wait lasts, and writes at once after a write was stored', () => {
    const pacing = new WritePacing();
    const full = new Error('quota');
    pacing.refused(full, 5_000);
    expect(pacing.refusalAt(5_999)).toBe(full);
    pacing.reset();
    expect(pacing.refusalAt(5_999)).toBeNull();
    // A refusal after storing starts again from the first wait.
    pacing.refused(full, 10_000);
    expect(pacing.refusalAt(10_999)).toBe(full);
    expect(pacing.refusalAt(11_000)).toBeNull();
  });
});
