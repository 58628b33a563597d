// The drag and drop shared by the cover grid and the sortable list. A press becomes a drag only
// after a 500 ms hold within 5 pixels; moving further first cancels it, so a click or a scroll never
// drags. The dragged item's copy is drawn at the top level of the page; a drop over another item
// reports the move, a drop on itself or over nothing reports nothing.
import {
  DndContext,
  DragOverlay,
  PointerSensor,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragStartEvent,
  type Modifier,
} from '@dnd-kit/core';
import { SortableContext, type SortingStrategy } from '@dnd-kit/sortable';
import { useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

const holdToDrag = { delay: 500, tolerance: 5 };

/** Stacking order of the dragged copy, above everything on the page. */
const overlayZIndex = 9999;

export interface SortableAreaProps {
  /** The items' ids in their shown order. */
  ids: string[];
  strategy: SortingStrategy;
  collisionDetection: CollisionDetection;
  /** Rules for where the drag may go (they decide what it is over). */
  modifiers: Modifier[];
  /** Further rules for drawing the dragged copy. */
  overlayModifiers?: Modifier[];
  onDragStarted?: (index: number) => void;
  /** A drop over another item: its index and the index of the item it was dropped on. */
  onMove: (from: number, to: number) => void;
  renderOverlay: (index: number) => ReactNode;
  children: ReactNode;
}

/** The move a drop makes, or nothing for a drop on itself or outside every item. */
export function dropMove(ids: readonly string[], activeId: string, overId: string | undefined): [number, number] | undefined {
  if (overId === undefined || overId === activeId) return undefined;
  const [from, to] = [ids.indexOf(activeId), ids.indexOf(overId)];
  return from < 0 || to < 0 ? undefined : [from, to];
}

export function SortableArea(props: SortableAreaProps) {
  const { ids, onDragStarted, onMove } = props;
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: holdToDrag }));
  const [activeIndex, setActiveIndex] = useState<number>();

  const start = ({ active }: DragStartEvent) => {
    const index = ids.indexOf(String(active.id));
    setActiveIndex(index);
    onDragStarted?.(index);
  };
  const end = ({ active, over }: DragEndEvent) => {
    setActiveIndex(undefined);
    const move = dropMove(ids, String(active.id), over === null ? undefined : String(over.id));
    if (move) onMove(...move);
  };

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={props.collisionDetection}
      modifiers={props.modifiers}
      onDragStart={start}
      onDragEnd={end}
      onDragCancel={() => setActiveIndex(undefined)}
    >
      <SortableContext items={ids} strategy={props.strategy}>
        {props.children}
      </SortableContext>
      {createPortal(
        <DragOverlay modifiers={props.overlayModifiers} zIndex={overlayZIndex}>
          {activeIndex !== undefined && activeIndex >= 0 ? props.renderOverlay(activeIndex) : null}
        </DragOverlay>,
        document.body,
      )}
    </DndContext>
  );
}
