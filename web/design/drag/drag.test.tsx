import { describe, expect, it } from 'vitest';
import { act, renderHook } from '../../foundation/testing/render';
import { dropMove } from './SortableArea';
import { useReorderableCopy } from './useReorderableCopy';

describe('the move a drop makes', () => {
  const ids = ['a', 'b', 'c', 'd'];
  it.each([
    ['over a later item', 'a', 'c', [0, 2]],
    ['over an earlier item', 'd', 'b', [3, 1]],
    ['on itself', 'b', 'b', undefined],
    ['over nothing', 'b', undefined, undefined],
    ['over an id the items do not hold', 'b', 'z', undefined],
  ])('%s', (_, active, over, move) => {
    expect(dropMove(ids, active, over)).toEqual(move);
  });
});

describe("an engine's copy of its items", () => {
  it('is reordered by a move while the caller keeps its order, and replaced by new data', () => {
    let data = ['a', 'b', 'c'];
    const { result, rerender } = renderHook(() => useReorderableCopy(data));
    act(() => result.current[1](0, 2));
    expect(result.current[0]).toEqual(['b', 'c', 'a']);
    expect(data).toEqual(['a', 'b', 'c']);

    rerender();
    expect(result.current[0]).toEqual(['b', 'c', 'a']);

    data = ['c', 'a', 'b'];
    rerender();
    expect(result.current[0]).toEqual(['c', 'a', 'b']);
  });

  it('is nothing while there is no data', () => {
    const { result } = renderHook(() => useReorderableCopy(undefined));
    expect(result.current[0]).toBeUndefined();
  });
});
