// The grid of book covers: an optional header card, then the covers in a CSS grid whose column
// count follows its width, dragged into a new order when dragging is enabled. The grid keeps its
// own copy of `data`, reorders that copy on a drop and tells the caller, whose next `data` replaces it.
// Without dragging, only the rows near the view are drawn, so a long shelf opens as fast as a short one.
import { rectSortingStrategy } from '@dnd-kit/sortable';
import { useCallback, useLayoutEffect, useState, type CSSProperties } from 'react';
import { restrictToFirstScrollableAncestor, centreOnPointer } from '../drag/modifiers';
import { pointerCentredIntersection } from '../drag/pointerCentredIntersection';
import { SortableArea } from '../drag/SortableArea';
import { useReorderableCopy } from '../drag/useReorderableCopy';
import { contextMenuHandler } from '../lists/ContextMenuPressable';
import { emptyContent, type ListEmptyComponent } from '../lists/emptyContent';
import { ScrollContainer } from '../scrollbar/ScrollContainer';
import { columnCount, fillerCount, headerBlockHeight, windowRows, type HeaderInfo, type Insets, type Size } from './coverGeometry';
import { CoverGridHeader } from './CoverGridHeader';
import { CoverTile, DraggedCover } from './CoverTile';
import type { CoverGridColors, CoverItem } from './coverTypes';

export interface CoverGridProps {
  data?: CoverItem[];
  itemSize: Size;
  minimumLineSpacing: number;
  minimumInteritemSpacing: number;
  contentInset: Insets;
  dragEnabled?: boolean;
  colors: CoverGridColors;
  headerInfo?: HeaderInfo;
  placeholder?: string;
  ListEmptyComponent?: ListEmptyComponent;
  onPress?: (index: number) => void;
  onHeaderPress?: () => void;
  onContextMenu?: (index: number, x: number, y: number) => void;
  onDragStarted?: (index: number) => void;
  onDragCompleted?: (from: number, to: number) => void;
  style?: CSSProperties;
}

/** The content width of an element, followed as it resizes; read before the element's first paint. */
function useContentWidth(element: HTMLElement | null): number {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    if (!element) return;
    setWidth(element.clientWidth);
    const observer = new ResizeObserver(() => setWidth(element.clientWidth));
    observer.observe(element);
    return () => observer.disconnect();
  }, [element]);
  return width;
}

interface Area {
  top: number;
  height: number;
}

/**
 * The part of the grid the scroll element shows: how far its top lies below the grid's top, and
 * its height. Measured when both are there, on every scroll, and whenever the scroll element changes
 * size, so rows that a growing window uncovers are drawn without a scroll. `follow` is off while
 * every row is drawn anyway. A measurement that draws the same `rows` of `rowHeight` as the one
 * held is dropped: scrolling within the drawn rows, or a resize that uncovers none, renders nothing.
 */
function useVisibleArea(scroller: HTMLElement | null, grid: HTMLElement | null, follow: boolean, rows: number, rowHeight: number) {
  const [area, setArea] = useState<Area>(() => ({ top: 0, height: window.innerHeight }));
  const measure = useCallback(() => {
    if (!follow || !scroller || !grid) return;
    const box = scroller.getBoundingClientRect();
    const next = { top: box.top - grid.getBoundingClientRect().top, height: box.height };
    const drawn = (view: Area) => windowRows(rows, rowHeight, view.top, view.height).join();
    setArea((held) => (drawn(held) === drawn(next) ? held : next));
  }, [follow, scroller, grid, rows, rowHeight]);
  useLayoutEffect(() => {
    if (!follow || !scroller) return;
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(scroller);
    return () => observer.disconnect();
  }, [follow, scroller, measure]);
  return [area, measure] as const;
}

export function CoverGrid(props: CoverGridProps) {
  const { itemSize, minimumLineSpacing: lineSpacing, minimumInteritemSpacing: interitemSpacing, contentInset, colors, headerInfo } = props;
  const dragEnabled = props.dragEnabled ?? false;
  const [items, move] = useReorderableCopy(props.data);
  const [grid, setGrid] = useState<HTMLDivElement | null>(null);
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const width = useContentWidth(grid);
  const columns = columnCount(width, itemSize.width, lineSpacing);
  const rowHeight = itemSize.height + interitemSpacing;
  const rows = Math.ceil((items?.length ?? 0) / columns);
  const [view, followView] = useVisibleArea(scroller, grid, !dragEnabled, rows, rowHeight);

  if (!items) return null;
  if (items.length === 0 && props.ListEmptyComponent) return emptyContent(props.ListEmptyComponent);

  const face = { itemSize, colors, placeholder: props.placeholder };
  // Dragging moves covers across the whole grid, so a sortable grid draws every row.
  const [firstRow, endRow] = dragEnabled ? [0, rows] : windowRows(rows, rowHeight, view.top, view.height);
  // The grid's width is measured before the first paint; covers drawn before it would all be in
  // one column, only to be drawn again.
  const shown = width > 0 ? items.slice(firstRow * columns, endRow * columns) : [];

  return (
    <ScrollContainer
      ref={setScroller}
      suppressScrollX
      style={{
        display: 'flex',
        flexDirection: 'column',
        flex: 1,
        minHeight: 0,
        paddingTop: contentInset.top,
        paddingBottom: contentInset.bottom,
        paddingLeft: contentInset.left,
        paddingRight: contentInset.right,
        ...props.style,
      }}
      onContextMenu={contextMenuHandler((x, y) => props.onContextMenu?.(-1, x, y))}
      onScroll={followView}
    >
      {headerBlockHeight(headerInfo) > 0 && (
        <CoverGridHeader info={headerInfo!} colors={colors} placeholder={props.placeholder} onHeaderPress={props.onHeaderPress} />
      )}
      <SortableArea
        ids={items.map((item) => item.uuid)}
        strategy={rectSortingStrategy}
        collisionDetection={pointerCentredIntersection}
        modifiers={[restrictToFirstScrollableAncestor]}
        overlayModifiers={[centreOnPointer]}
        onDragStarted={props.onDragStarted}
        onMove={(from, to) => {
          move(from, to);
          props.onDragCompleted?.(from, to);
        }}
        renderOverlay={(index) => <DraggedCover item={items[index]} {...face} />}
      >
        <div
          ref={setGrid}
          style={{
            display: 'grid',
            gridTemplateColumns: `repeat(${columns}, ${itemSize.width}px)`,
            justifyContent: 'space-between',
            columnGap: lineSpacing / 2,
            rowGap: interitemSpacing,
            // The rows not drawn keep their room, so the scroll length stays the whole grid's.
            paddingTop: firstRow * rowHeight,
            paddingBottom: (rows - endRow) * rowHeight,
          }}
        >
          {shown.map((item, offset) => (
            <CoverTile
              key={item.uuid}
              item={item}
              index={firstRow * columns + offset}
              dragEnabled={dragEnabled}
              onPress={props.onPress}
              onContextMenu={props.onContextMenu}
              {...face}
            />
          ))}
          {Array.from({ length: endRow === rows ? fillerCount(items.length, columns) : 0 }, (_, index) => (
            <div key={`filler-${index}`} style={{ width: itemSize.width, height: 0, visibility: 'hidden' }} />
          ))}
        </div>
      </SortableArea>
    </ScrollContainer>
  );
}
