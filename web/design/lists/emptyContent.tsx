// What a list or grid shows for empty data: a component type is instantiated, an element shown as it is.
import { isValidElement, type ComponentType, type ReactElement } from 'react';

export type ListEmptyComponent = ComponentType | ReactElement | null;

export function emptyContent(Empty: ListEmptyComponent | undefined): ReactElement | null {
  if (!Empty) return null;
  return isValidElement(Empty) ? Empty : <Empty />;
}
