import { describe, expect, it } from 'vitest';
import { previewClickAction } from './previewClick';

describe('previewClickAction', () => {
  it.each([
    { offset: 0, width: 300, action: 'previous' },
    { offset: 99.9, width: 300, action: 'previous' },
    { offset: 100, width: 300, action: 'menu' },
    { offset: 199.9, width: 300, action: 'menu' },
    { offset: 200, width: 300, action: 'next' },
    { offset: 299, width: 300, action: 'next' },
    { offset: 300, width: 300, action: 'menu' },
    // Not measured yet: no third exists, so a click only toggles the menu.
    { offset: 0, width: 0, action: 'menu' },
  ])('$offset of $width → $action', ({ offset, width, action }) => {
    expect(previewClickAction(offset, width)).toBe(action);
  });
});
