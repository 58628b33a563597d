import { describe, expect, it } from 'vitest';
import { isSaveDisabled } from './outlineEdit';

describe('saving an outline', () => {
  const stored = { name: '主线', content: '' };
  it.each([
    ['a new outline before anything is typed', undefined, undefined, true],
    ['a new outline with only content', undefined, { content: '开端' }, true],
    ['a new outline with a name', undefined, { name: '主线' }, false],
    ['a new outline whose name is spaces', undefined, { name: '  ' }, false],
    ['an outline as stored', stored, { ...stored }, true],
    ['an outline with its text typed back', stored, { name: '主线', content: '' }, true],
    ['an outline with new content', stored, { name: '主线', content: '开端' }, false],
    ['an outline whose name was emptied', stored, { name: '', content: '开端' }, true],
  ])('%s: disabled %#', (_, before, copy, disabled) => expect(isSaveDisabled(before, copy)).toBe(disabled));
});
