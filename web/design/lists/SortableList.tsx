// The long lists of volumes, chapters, outlines and setups: virtualised (only the rows near the
// visible area are mounted), each row drawn by the list's type, the selected row in its own
// colours, and rows dragged into a new order in a list of type `sort`. The list scrolls in the
// page's overlay scroll container, which is the virtual list's scroll parent. It keeps its own
// copy of `data`, reorders that copy on a drop and tells the caller, whose next `data` replaces it.
import { closestCenter } from '@dnd-kit/core';
import { verticalListSortingStrategy } from '@dnd-kit/sortable';
import { useImperativeHandle, useRef, useState, type CSSProperties, type Ref } from 'react';
import { Virtuoso, type VirtuosoHandle } from 'react-virtuoso';
import { restrictToFirstScrollableAncestor, restrictToVerticalAxis } from '../drag/modifiers';
import { SortableArea } from '../drag/SortableArea';
import { useReorderableCopy } from '../drag/useReorderableCopy';
import type { Insets } from '../covers/coverGeometry';
import { ScrollContainer } from '../scrollbar/ScrollContainer';
import { emptyContent, type ListEmptyComponent } from './emptyContent';
import { ListTypes, type ListColors, type ListIcons, type ListItemData, type ListType } from './listTypes';
import { SectionRow } from './SectionRow';
import { DraggedSortRow, SortRow } from './SortRow';

export interface SortableListHandle {
  /** Brings that row to the top. */
  scrollToIndex(index: number, smooth?: boolean): void;
  /** Scrolls smoothly to the top. */
  scrollToTop(): void;
  /** Brings the last row to the bottom. */
  scrollToBottom(smooth?: boolean): void;
}

export interface SortableListProps {
  data?: ListItemData[];
  listType: ListType;
  itemHeight: number;
  contentInset?: Partial<Insets>;
  colors: ListColors;
  selectedColors?: ListColors;
  selectedUuid?: string;
  icons?: ListIcons;
  ListEmptyComponent?: ListEmptyComponent;
  onPress?: (index: number) => void;
  onMoreActionPress?: (index: number) => void;
  onContextMenu?: (index: number, x: number, y: number) => void;
  onDragStarted?: (index: number) => void;
  onDragCompleted?: (from: number, to: number) => void;
  style?: CSSProperties;
  ref?: Ref<SortableListHandle>;
}

const behavior = (smooth: boolean | undefined) => (smooth ? 'smooth' : 'auto');

export function SortableListView(props: SortableListProps) {
  const { listType, itemHeight, icons = {}, contentInset = {} } = props;
  const [items, move] = useReorderableCopy(props.data);
  const virtuoso = useRef<VirtuosoHandle>(null);
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const count = items?.length ?? 0;

  useImperativeHandle(
    props.ref,
    () => ({
      scrollToIndex: (index, smooth) => virtuoso.current?.scrollToIndex({ index, align: 'start', behavior: behavior(smooth) }),
      scrollToTop: () => virtuoso.current?.scrollTo({ top: 0, behavior: 'smooth' }),
      scrollToBottom: (smooth) => {
        if (count > 0) virtuoso.current?.scrollToIndex({ index: count - 1, align: 'end', behavior: behavior(smooth) });
      },
    }),
    [count],
  );

  if (!items) return null;
  if (items.length === 0 && props.ListEmptyComponent) return emptyContent(props.ListEmptyComponent);

  const colorsOf = (item: ListItemData) => (item.uuid === props.selectedUuid ? (props.selectedColors ?? props.colors) : props.colors);
  const row = (index: number) => {
    const item = items[index];
    const common = { item, itemHeight, colors: colorsOf(item), icons };
    if (listType === ListTypes.section) {
      return (
        <SectionRow
          {...common}
          index={index}
          onPress={props.onPress}
          onMoreActionPress={props.onMoreActionPress}
          onContextMenu={props.onContextMenu}
        />
      );
    }
    if (listType === ListTypes.sort) return <SortRow {...common} />;
    return <div style={{ height: itemHeight }} />;
  };

  const list = scroller && (
    <Virtuoso
      ref={virtuoso}
      customScrollParent={scroller}
      totalCount={items.length}
      fixedItemHeight={itemHeight}
      computeItemKey={(index) => items[index].uuid}
      itemContent={row}
    />
  );

  return (
    <ScrollContainer ref={setScroller} style={{ flex: 1, minHeight: 0 }}>
      <div
        style={{
          display: 'flex',
          flexDirection: 'column',
          flexGrow: 1,
          paddingTop: contentInset.top ?? 0,
          paddingBottom: contentInset.bottom ?? 0,
          paddingLeft: contentInset.left ?? 0,
          paddingRight: contentInset.right ?? 0,
          ...props.style,
        }}
      >
        {listType === ListTypes.sort ? (
          <SortableArea
            ids={items.map((item) => item.uuid)}
            strategy={verticalListSortingStrategy}
            collisionDetection={closestCenter}
            modifiers={[restrictToVerticalAxis, restrictToFirstScrollableAncestor]}
            onDragStarted={props.onDragStarted}
            onMove={(from, to) => {
              move(from, to);
              props.onDragCompleted?.(from, to);
            }}
            renderOverlay={(index) => <DraggedSortRow item={items[index]} itemHeight={itemHeight} colors={colorsOf(items[index])} icons={icons} />}
          >
            {list}
          </SortableArea>
        ) : (
          list
        )}
      </div>
    </ScrollContainer>
  );
}
