// A chapter opened for writing (from a chapter list, a new-chapter action) takes the keyboard once
// the editor shows its text: the row or button pressed to open it would keep the writer's keys
// otherwise. The request waits here until the Editor screen honours it.
import { create } from 'zustand';

/** One per request: asking again for the chapter already shown is a new request. */
export interface EditorFocusRequest {
  readonly chapterId: string;
}

const useRequests = create<{ pending?: EditorFocusRequest }>(() => ({}));

export const EditorFocusRequests = {
  /** The editor takes the keyboard the next time it shows `chapterId`; a later request replaces this one. */
  request: (chapterId: string) => useRequests.setState({ pending: { chapterId } }),
  /** The pending request, observed. */
  usePending: () => useRequests((state) => state.pending),
  /** Drops `request` once honoured, unless another one has come since. */
  settle(request: EditorFocusRequest): void {
    if (useRequests.getState().pending === request) useRequests.setState({ pending: undefined });
  },
};
