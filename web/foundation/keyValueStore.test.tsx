import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, renderHook } from './testing/render';
import { createKeyValueStore, KeyValueStore, queryStore } from './keyValueStore';

afterEach(() => localStorage.clear());

describe('item layout and encoding', () => {
  it('keeps each entry under "<store id>\\<key>" as text', () => {
    KeyValueStore.set('editor_fontSize_key', 18);
    KeyValueStore.set('editor_font_bold_key', true);
    KeyValueStore.set('book_preview_background_color_key', '#E0EBE0');
    expect({ ...localStorage }).toEqual({
      'ambit\\editor_fontSize_key': '18',
      'ambit\\editor_font_bold_key': 'true',
      'ambit\\book_preview_background_color_key': '#E0EBE0',
    });
  });

  // A text that is not what a reader expects counts as absent, so its default applies.
  it.each([
    ['true', true, undefined],
    ['false', false, undefined],
    ['1', undefined, 1],
    ['-0.5', undefined, -0.5],
    ['2.5', undefined, 2.5],
    ['abc', undefined, undefined],
    ['TRUE', undefined, undefined],
    ['', undefined, undefined],
    [' ', undefined, undefined],
    ['null', undefined, undefined],
    ['Infinity', undefined, undefined],
  ])('stored text %j reads as boolean %j and number %j', (text, bool, num) => {
    localStorage.setItem('ambit\\k', text);
    expect(KeyValueStore.getBoolean('k')).toBe(bool);
    expect(KeyValueStore.getNumber('k')).toBe(num);
    expect(KeyValueStore.getBooleanWithDefault('k', true)).toBe(bool ?? true);
    expect(KeyValueStore.getNumberWithDefault('k', 16)).toBe(num ?? 16);
    expect(KeyValueStore.getString('k')).toBe(text);
  });

  it.each(['null', '[1,'])('reads the stored text %j of an object setting as its default', (text) => {
    localStorage.setItem('ambit\\ids', text);
    expect(KeyValueStore.getObjectWithDefault('ids', ['a'])).toEqual(['a']);
  });

  it('reads absent entries as undefined, or the default, and writes nothing', () => {
    expect([KeyValueStore.getString('k'), KeyValueStore.getBoolean('k'), KeyValueStore.getNumber('k')]).toEqual([
      undefined,
      undefined,
      undefined,
    ]);
    expect(KeyValueStore.getBooleanWithDefault('k', true)).toBe(true);
    expect(KeyValueStore.getNumberWithDefault('k', 16)).toBe(16);
    expect(KeyValueStore.getObjectWithDefault('k', [1])).toEqual([1]);
    expect(KeyValueStore.contains('k')).toBe(false);
    expect(localStorage.length).toBe(0);
  });

  it('keeps stores with different ids apart', () => {
    const themes = createKeyValueStore('themes');
    themes.set('k', 'a');
    expect(KeyValueStore.contains('k')).toBe(false);
    expect(localStorage.getItem('themes\\k')).toBe('a');
  });

  it.each(['', 'a\\b'])('rejects the key %j', (key) => {
    expect(() => KeyValueStore.set(key, 'x')).toThrow();
    expect(() => KeyValueStore.remove(key)).toThrow();
    expect(localStorage.length).toBe(0);
  });

  it('reads corrupt JSON of an object setting as its default', () => {
    localStorage.setItem('ambit\\ids', '[1,');
    expect(KeyValueStore.getObjectWithDefault('ids', [])).toEqual([]);
    const { result } = renderHook(() => KeyValueStore.useObjectWithDefault<string[]>('ids', []));
    expect(result.current[0]).toEqual([]);
    act(() => result.current[1]((ids) => [...(ids ?? []), 'a']));
    expect(localStorage.getItem('ambit\\ids')).toBe('["a"]');
  });
});

describe('hooks', () => {
  it('yields the default without writing it, then follows writes and removals', () => {
    const { result } = renderHook(() => KeyValueStore.useBooleanWithDefault('editor_focus_mode_key', false));
    expect(result.current[0]).toBe(false);
    expect(localStorage.length).toBe(0);

    act(() => result.current[1](true));
    expect(localStorage.getItem('ambit\\editor_focus_mode_key')).toBe('true');
    expect(result.current[0]).toBe(true);

    act(() => result.current[1]((on) => !on));
    expect(result.current[0]).toBe(false);

    act(() => KeyValueStore.set('editor_focus_mode_key', true));
    expect(result.current[0]).toBe(true);
    act(() => KeyValueStore.remove('editor_focus_mode_key'));
    expect(result.current[0]).toBe(false);
  });

  it('reads a stored text that is not a number or a boolean as the default', () => {
    localStorage.setItem('ambit\\editor_fontSize_key', 'abc');
    localStorage.setItem('ambit\\editor_font_bold_key', 'yes');
    const { result } = renderHook(() => [
      KeyValueStore.useNumberWithDefault('editor_fontSize_key', 16)[0],
      KeyValueStore.useBooleanWithDefault('editor_font_bold_key', true)[0],
    ]);
    expect(result.current).toEqual([16, true]);
  });

  it('removes on undefined and rejects values that are not text, number or boolean', () => {
    KeyValueStore.set('k', 'x');
    const { result } = renderHook(() => KeyValueStore.useString('k'));
    expect(() => (result.current[1] as (v: unknown) => void)({})).toThrow();
    act(() => result.current[1](undefined));
    expect(KeyValueStore.contains('k')).toBe(false);
    expect(result.current[0]).toBeUndefined();
  });

  it('re-renders only for its own key', () => {
    const { result } = renderHook(() => KeyValueStore.useString('a'));
    const before = result.renders;
    act(() => KeyValueStore.set('b', 'x'));
    expect(result.renders).toBe(before);
    act(() => KeyValueStore.set('a', 'x'));
    expect(result.current[0]).toBe('x');
  });

  it('reads its entry once, and again only when the store notifies a change of its key', () => {
    localStorage.setItem('ambit\\n', '1');
    const getItem = vi.spyOn(Storage.prototype, 'getItem');
    try {
      const { result, rerender } = renderHook(() => KeyValueStore.useNumberWithDefault('n', 0));
      const reads = () => getItem.mock.calls.filter(([item]) => item === 'ambit\\n').length;
      const afterMount = reads();
      for (let i = 0; i < 5; i++) rerender();
      expect(reads()).toBe(afterMount);
      // A change made around the store is seen only with the next notified change.
      localStorage.setItem('ambit\\n', '2');
      rerender();
      expect(result.current[0]).toBe(1);
      act(() => result.current[1]((n) => (n ?? 0) + 10));
      expect(result.current[0]).toBe(12);
    } finally {
      getItem.mockRestore();
    }
  });

  it('object setter removes on null and writes JSON otherwise', () => {
    const { result } = renderHook(() => KeyValueStore.useObjectWithDefault('o', { n: 0 }));
    act(() => result.current[1]({ n: 2 }));
    expect(localStorage.getItem('ambit\\o')).toBe('{"n":2}');
    expect(result.current[0]).toEqual({ n: 2 });
    act(() => result.current[1](null));
    expect(KeyValueStore.contains('o')).toBe(false);
    expect(result.current[0]).toEqual({ n: 0 });
  });
});

describe('queryStore', () => {
  it('stores "" for a cleared value, which reads as absent while the entry stays', () => {
    queryStore.setValue('storage-token-key', undefined);
    expect(localStorage.getItem('ambit\\storage-token-key')).toBe('');
    expect(queryStore.getValue('storage-token-key')).toBeUndefined();
    expect(KeyValueStore.contains('storage-token-key')).toBe(true);
  });

  it('useValue follows setValue', () => {
    const { result } = renderHook(() => queryStore.useValue('storage-token-key'));
    expect(result.current[0]).toBeUndefined();
    act(() => queryStore.setValue('storage-token-key', 'T1'));
    expect(result.current[0]).toBe('T1');
    act(() => result.current[1](null));
    expect(result.current[0]).toBeUndefined();
  });
});
