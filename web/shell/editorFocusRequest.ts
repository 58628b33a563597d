// A chapter opened for writing (from a chapter list, a new-chapter action) takes the keyboard once
// the editor shows its text: the row or button pressed to open it would keep the writer's keys
// otherwise. The request waits here until the Editor screen honours it.
import { useSyncExternalStore } from 'react';

/** One per request: asking again for the chapter already shown is a new request. */
export interface EditorFocusRequest {
  readonly chapterId: string;
}

let pending: EditorFocusRequest | undefined;
const listeners = new Set<() => void>();

function setPending(request: EditorFocusRequest | undefined): void {
  pending = request;
  for (const listener of listeners) listener();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export const EditorFocusRequests = {
  /** The editor takes the keyboard the next time it shows `chapterId`; a later request replaces this one. */
  request: (chapterId: string) => setPending({ chapterId }),
  /** The pending request, observed. */
  usePending: () => useSyncExternalStore(subscribe, () => pending),
  /** Drops `request` once honoured, unless another one has come since. */
  settle(request: EditorFocusRequest): void {
    if (pending === request) setPending(undefined);
  },
};
