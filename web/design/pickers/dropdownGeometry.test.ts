import { describe, expect, it } from 'vitest';
import { dropdownListFrame } from './dropdownGeometry';

describe('dropdownListFrame', () => {
  const field = { x: 40, y: 100, width: 120, height: 52 };
  const noInsets = { top: 0, bottom: 0 };

  it.each([
    { name: 'room for every option', field, options: 3, window: 900, insets: noInsets, top: 157, height: 156 },
    { name: 'one option is still two rows high', field, options: 1, window: 900, insets: noInsets, top: 157, height: 104 },
    { name: 'near the bottom the list shrinks to the space left', field: { ...field, y: 600 }, options: 8, window: 900, insets: noInsets, top: 657, height: 233 },
    { name: 'but never below two rows', field: { ...field, y: 800 }, options: 8, window: 900, insets: noInsets, top: 857, height: 104 },
    { name: 'safe-area insets move it down and take space', field: { ...field, y: 600 }, options: 8, window: 900, insets: { top: 20, bottom: 30 }, top: 677, height: 183 },
  ])('$name', ({ field, options, window, insets, top, height }) => {
    expect(dropdownListFrame(field, options, window, insets)).toEqual({ x: field.x, y: top, width: field.width, height });
  });
});
