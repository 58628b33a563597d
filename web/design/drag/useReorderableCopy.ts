// The engines' own copy of their items: replaced whenever the caller passes new items, reordered by
// a drop until then, so the moved order shows while the caller stores it.
import { arrayMove } from '@dnd-kit/sortable';
import { useState } from 'react';

export function useReorderableCopy<T>(data: readonly T[] | undefined): [T[] | undefined, (from: number, to: number) => void] {
  const [copy, setCopy] = useState({ source: data, items: data && [...data] });
  let current = copy;
  if (copy.source !== data) {
    current = { source: data, items: data && [...data] };
    setCopy(current);
  }
  const move = (from: number, to: number) =>
    setCopy((latest) => ({ source: latest.source, items: latest.items && arrayMove(latest.items, from, to) }));
  return [current.items, move];
}
