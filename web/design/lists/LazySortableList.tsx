// The sortable list with its statics. Its virtual list loads when a list first mounts: the first
// screen shows none, so the page's start-up script does not carry it.
import { lazy, Suspense } from 'react';
import { ListActions, ListTypes } from './listTypes';
import type { SortableListProps } from './SortableList';

const LoadedSortableList = lazy(() => import('./SortableList').then((module) => ({ default: module.SortableListView })));

function SortableListView(props: SortableListProps) {
  return (
    <Suspense fallback={null}>
      <LoadedSortableList {...props} />
    </Suspense>
  );
}

export const SortableList = Object.assign(SortableListView, { Types: ListTypes, Actions: ListActions });
