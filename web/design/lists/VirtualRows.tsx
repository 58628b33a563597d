// A virtualised column of rows of any height, scrolling in the page's overlay scroll container:
// only the rows near the visible area are mounted.
import { useState, type ReactNode } from 'react';
import { Virtuoso } from 'react-virtuoso';
import { ScrollContainer } from '../scrollbar/ScrollContainer';

export interface VirtualRowsProps<T> {
  data: readonly T[];
  keyOf: (item: T) => string;
  renderRow: (item: T) => ReactNode;
  paddingVertical?: number;
}

export function VirtualRows<T>({ data, keyOf, renderRow, paddingVertical = 0 }: VirtualRowsProps<T>) {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  return (
    <ScrollContainer ref={setScroller} style={{ flex: 1, minHeight: 0 }}>
      <div style={{ paddingTop: paddingVertical, paddingBottom: paddingVertical }}>
        {scroller && (
          <Virtuoso
            customScrollParent={scroller}
            data={data}
            computeItemKey={(_, item) => keyOf(item)}
            itemContent={(_, item) => renderRow(item)}
          />
        )}
      </div>
    </ScrollContainer>
  );
}
