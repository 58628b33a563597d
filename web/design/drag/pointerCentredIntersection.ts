// Which cover a dragged cover is over: the covers that a rectangle of the dragged cover's size,
// centred on the pointer, overlaps most. Without a known pointer, the dragged cover's own rectangle.
import { rectIntersection, type CollisionDetection } from '@dnd-kit/core';

export const pointerCentredIntersection: CollisionDetection = (args) => {
  const { collisionRect, pointerCoordinates } = args;
  if (!pointerCoordinates) return rectIntersection(args);
  const left = pointerCoordinates.x - collisionRect.width / 2;
  const top = pointerCoordinates.y - collisionRect.height / 2;
  return rectIntersection({
    ...args,
    collisionRect: { ...collisionRect, left, top, right: left + collisionRect.width, bottom: top + collisionRect.height },
  });
};
