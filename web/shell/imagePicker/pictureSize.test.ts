import { describe, expect, it } from 'vitest';
import { areaInPixels, clampArea, fitWithin, largestSide } from './pictureSize';

describe('clampArea', () => {
  const picture = { width: 400, height: 300 };
  it.each([
    ['an area inside the picture', { x: 10, y: 20, width: 200, height: 150 }, { x: 10, y: 20, width: 200, height: 150 }],
    ['fractions of a pixel', { x: 10.4, y: 19.6, width: 199.5, height: 150.2 }, { x: 10, y: 20, width: 200, height: 150 }],
    ['an area reaching past the right and bottom', { x: 300, y: 200, width: 300, height: 300 }, { x: 300, y: 200, width: 100, height: 100 }],
    ['an area starting before the picture', { x: -50, y: -10, width: 500, height: 400 }, { x: 0, y: 0, width: 400, height: 300 }],
    ['an empty area', { x: 399, y: 299, width: 0, height: 0 }, { x: 399, y: 299, width: 1, height: 1 }],
  ])('keeps %s within the picture in whole pixels', (_, area, clamped) => {
    expect(clampArea(area, picture)).toEqual(clamped);
  });
});

describe('fitWithin', () => {
  it.each([
    ['an ordinary photo', { width: 4000, height: 3000 }, { width: 4000, height: 3000 }],
    ['a picture of exactly the largest side', { width: 4096, height: 100 }, { width: 4096, height: 100 }],
    ['a very large square', { width: 16384, height: 16384 }, { width: 4096, height: 4096 }],
    ['a tall picture', { width: 6000, height: 12000 }, { width: 2048, height: 4096 }],
    ['a thin strip, never below a pixel', { width: 100000, height: 3 }, { width: 4096, height: 1 }],
  ])('keeps %s within the largest side, in its shape', (_, size, fitted) => {
    expect(fitWithin(size, largestSide)).toEqual(fitted);
  });
});

describe('areaInPixels', () => {
  it.each([
    ['the whole height of a wide picture at aspect 3/4', { x: 21.875, y: 0, width: 56.25, height: 100 }, { width: 4000, height: 3000 }, 3 / 4, { x: 875, y: 0, width: 2250, height: 3000 }],
    ['a quarter of a square at aspect 1', { x: 50, y: 50, width: 50, height: 50 }, { width: 16384, height: 16384 }, 1, { x: 8192, y: 8192, width: 8192, height: 8192 }],
    ['an area reaching past the edge', { x: 90, y: 0, width: 20, height: 100 }, { width: 1000, height: 500 }, 0.4, { x: 800, y: 0, width: 200, height: 500 }],
  ])('gives %s in pixels of the picture', (_, percentages, size, aspect, area) => {
    expect(areaInPixels(percentages, size, aspect)).toEqual(area);
  });

  it('gives the same area for the picture and for a copy half its size, scaled', () => {
    const percentages = { x: 12.3, y: 4.5, width: 40, height: 60 };
    const whole = areaInPixels(percentages, { width: 4000, height: 3000 }, 1);
    const half = areaInPixels(percentages, { width: 2000, height: 1500 }, 1);
    for (const key of ['x', 'y', 'width', 'height'] as const) expect(Math.abs(whole[key] - 2 * half[key])).toBeLessThanOrEqual(2);
  });
});
