import { describe, expect, it } from 'vitest';
import { normalPalette } from '../theme/palettes';
import { itemLook } from './horizontalPickerLook';

// Brand #2D68FE, secondary text #8E8E93, inverse text #FFFFFF in the light palette.
const middle = { backgroundColor: 'rgba(45, 104, 254, 1)', borderRadius: 5, color: 'rgba(255, 255, 255, 1)' };
const half = { backgroundColor: 'rgba(150, 180, 255, 0.5)', borderRadius: 2.5, color: 'rgba(199, 199, 201, 1)' };
const away = { backgroundColor: 'rgba(255, 255, 255, 0)', borderRadius: 0, color: 'rgba(142, 142, 147, 1)' };

describe('itemLook by distance from the middle slot', () => {
  it.each([
    [-3, away],
    [-1, away],
    [-0.5, half],
    [0, middle],
    [0.5, half],
    [1, away],
    [2.5, away],
  ])('at %d', (distance, look) => {
    expect(itemLook(distance, normalPalette)).toEqual(look);
  });
});
