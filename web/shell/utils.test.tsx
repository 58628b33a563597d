import { describe, expect, it, vi } from 'vitest';
import { act, renderHook } from '../foundation/testing/render';
import { Utils } from './utils';

describe('formatDate', () => {
  it.each([
    [new Date(2024, 1, 3, 14, 5).getTime(), '2024.02.03 02:05'],
    [new Date(2024, 11, 31, 0, 30).getTime(), '2024.12.31 12:30'],
    [new Date(2024, 0, 1, 12, 0).getTime(), '2024.01.01 12:00'],
  ])('formats %s as %s', (time, text) => {
    expect(Utils.formatDate(time)).toBe(text);
  });

  it('formats the current time when given none', () => {
    vi.useFakeTimers({ now: new Date(2025, 5, 7, 9, 41) });
    try {
      expect(Utils.formatDate()).toBe('2025.06.07 09:41');
    } finally {
      vi.useRealTimers();
    }
  });
});

describe('maskString', () => {
  it.each([
    ['abcde', undefined, 'abcde'],
    ['abcdef', undefined, 'a****f'],
    ['abcdefghijk', undefined, 'abc****hijk'],
    ['13800138000', '#', '138####8000'],
    [12345678, undefined, ''],
    [undefined, undefined, ''],
  ])('masks %j with %j as %j', (text, mask, masked) => {
    expect(Utils.maskString(text, mask)).toBe(masked);
  });
});

describe('parseZipFileName', () => {
  const book = '书_(0f8fad5b-d9cb-469f-a165-70867728950e)';
  const volume = '卷_(7c9e6679-7425-40de-944b-e07fc1f90ae7)';
  const chapter = '第一章_(9b2e6f40-1c7e-4b7a-9d3e-2f5a6c8d9e01)';

  it('reads the names and ids of the three segments', () => {
    expect(Utils.parseZipFileName(`${book}/${volume}/${chapter}.txt`)).toEqual({
      book: { name: '书', id: '0f8fad5b-d9cb-469f-a165-70867728950e' },
      volume: { name: '卷', id: '7c9e6679-7425-40de-944b-e07fc1f90ae7' },
      chapter: { name: '第一章', id: '9b2e6f40-1c7e-4b7a-9d3e-2f5a6c8d9e01' },
    });
  });

  it('keeps "_(" and ")" inside a name', () => {
    const parsed = Utils.parseZipFileName(`a_(b)_(0F8FAD5B-D9CB-469F-A165-70867728950E)/${volume}/${chapter}.txt`);
    expect(parsed?.book).toEqual({ name: 'a_(b)', id: '0F8FAD5B-D9CB-469F-A165-70867728950E' });
  });

  it.each([
    ['upper-case extension', `${book}/${volume}/${chapter}.TXT`],
    ['four segments', `${book}/${volume}/${volume}/${chapter}.txt`],
    ['two segments', `${volume}/${chapter}.txt`],
    // Names are written unescaped, so a "/" in one makes more segments, and the path is no chapter's.
    ['name holding "/"', `上/${book}/${volume}/${chapter}.txt`],
    ['path climbing out of its folder', `../../${book}/${volume}/${chapter}.txt`],
    ['absolute path', `/etc/${book}/${volume}/${chapter}.txt`],
    ['path under 10,000 folders', `${'夹/'.repeat(10_000)}${book}/${volume}/${chapter}.txt`],
    ['35-character id', `${book}/${volume}/第一章_(9b2e6f40-1c7e-4b7a-9d3e-2f5a6c8d9e0).txt`],
    ['empty name', `_(0f8fad5b-d9cb-469f-a165-70867728950e)/${volume}/${chapter}.txt`],
    ['non-hex id', `${book}/${volume}/第一章_(9b2e6f40-1c7e-4b7a-9d3e-2f5a6c8d9e0z).txt`],
  ])('yields null for a %s', (_, path) => {
    expect(Utils.parseZipFileName(path)).toBeNull();
  });
});

it('uuid yields lower-case version-4 identifiers', () => {
  expect(Utils.uuid()).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
});

it('a global state is shared by every user of its hook and separate from other states', () => {
  const useA = Utils.createGlobalState<string>();
  const useB = Utils.createGlobalState<string>();
  const first = renderHook(() => useA());
  const second = renderHook(() => useA());
  const other = renderHook(() => useB());
  expect(first.result.current[0]).toBeUndefined();
  act(() => first.result.current[1]('Statistics'));
  expect(second.result.current[0]).toBe('Statistics');
  expect(other.result.current[0]).toBeUndefined();
});
