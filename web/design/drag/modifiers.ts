// Movement rules for dragged items: kept inside the first scrollable ancestor, kept on the vertical
// axis, or centred on the pointer.
import type { ClientRect, Modifier } from '@dnd-kit/core';
import { getEventCoordinates } from '@dnd-kit/utilities';

/** The translation that keeps `rect` inside `bounds`. */
function keepInside(transform: Parameters<Modifier>[0]['transform'], rect: ClientRect, bounds: ClientRect) {
  const kept = { ...transform };
  if (rect.top + transform.y <= bounds.top) kept.y = bounds.top - rect.top;
  else if (rect.bottom + transform.y >= bounds.bottom) kept.y = bounds.bottom - rect.bottom;
  if (rect.left + transform.x <= bounds.left) kept.x = bounds.left - rect.left;
  else if (rect.right + transform.x >= bounds.right) kept.x = bounds.right - rect.right;
  return kept;
}

export const restrictToFirstScrollableAncestor: Modifier = ({ draggingNodeRect, scrollableAncestorRects, transform }) => {
  const bounds = scrollableAncestorRects[0];
  return draggingNodeRect && bounds ? keepInside(transform, draggingNodeRect, bounds) : transform;
};

export const restrictToVerticalAxis: Modifier = ({ transform }) => ({ ...transform, x: 0 });

/** Moves the dragged copy so that its centre, not the point where it was grabbed, follows the pointer. */
export const centreOnPointer: Modifier = ({ activatorEvent, draggingNodeRect, transform }) => {
  const pointer = activatorEvent && getEventCoordinates(activatorEvent);
  if (!pointer || !draggingNodeRect) return transform;
  return {
    ...transform,
    x: transform.x + pointer.x - draggingNodeRect.left - draggingNodeRect.width / 2,
    y: transform.y + pointer.y - draggingNodeRect.top - draggingNodeRect.height / 2,
  };
};
