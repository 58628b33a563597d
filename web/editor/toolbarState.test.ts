import { describe, expect, it } from 'vitest';
import { isTextSaved, toolbarActions } from './toolbarState';

describe('toolbarActions', () => {
  it.each([
    [true, true, false, 'undo redo format chapter focusMode category'],
    // without a chapter: nothing that acts on a text
    [true, false, false, 'chapter focusMode'],
    [false, true, false, 'share chapter more'],
    // focusing the editor swaps share for the history
    [false, true, true, 'undo redo chapter more'],
    [false, false, true, 'chapter more'],
  ])('desktop %s, chapter %s, focused %s', (desktop, hasChapter, editorFocused, expected) => {
    expect(toolbarActions({ desktop, hasChapter, editorFocused }).join(' ')).toBe(expected);
  });
});

describe('isTextSaved', () => {
  const report = { id: 'a', text: '正文' };
  it.each([
    ['before any report', { id: 'a', content: 'x' }, undefined, true],
    ['stored text equals the report', { id: 'a', content: '正文' }, report, true],
    ['typed since the last write', { id: 'a', content: '正' }, report, false],
    ['the report is of another chapter', { id: 'b', content: '' }, report, true],
    ['the stored row is not read yet', undefined, report, true],
    ['a row created without text and an empty editor', { id: 'a', content: null }, { id: 'a', text: '' }, true],
    ['a row created without text and typing', { id: 'a', content: null }, report, false],
  ])('%s', (_, stored, textReport, saved) => {
    expect(isTextSaved(stored, textReport)).toBe(saved);
  });
});
