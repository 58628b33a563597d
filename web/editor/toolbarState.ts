// What the editor toolbar knows of the editor: it never asks it, it listens to the screen's
// reports on the event bus and watches the stored text.
import { useEffect, useState } from 'react';
import { ContentRepository } from '../data';
import { EventBus, type EditorEvents } from '../shell/eventBus';

export type UndoStatus = EditorEvents['undoStatusChanged'];
type TextReport = EditorEvents['textChanged'];

export type ToolbarAction = 'undo' | 'redo' | 'format' | 'chapter' | 'focusMode' | 'category' | 'more' | 'share';

/** The toolbar's buttons, in display order. */
export function toolbarActions({ desktop, hasChapter, editorFocused }: { desktop: boolean; hasChapter: boolean; editorFocused: boolean }): ToolbarAction[] {
  const history: ToolbarAction[] = hasChapter ? ['undo', 'redo'] : [];
  if (desktop) return [...history, ...(hasChapter ? (['format'] as const) : []), 'chapter', 'focusMode', ...(hasChapter ? (['category'] as const) : [])];
  return [...(editorFocused ? history : (['share'] as const)), 'chapter', 'more'];
}

/**
 * Saved while the stored text is the last reported one. A report of another chapter (the stored
 * record follows the route, the report the editor) says nothing about this one; before any
 * report there is nothing unsaved.
 */
export function isTextSaved(stored: { id: string; content: string | null } | undefined, report: TextReport | undefined): boolean {
  if (!report) return true;
  if (stored?.id !== report.id) return true;
  // A row created without text holds null; the editor reports it as the empty text.
  return (stored.content ?? '') === report.text;
}

/** The last payload of an event, reset to `initial` whenever `resetKey` changes. */
function useLastReport<K extends keyof EditorEvents, I>(event: K, initial: I, resetKey?: unknown): EditorEvents[K] | I {
  const [value, setValue] = useState<EditorEvents[K] | I>(initial);
  useEffect(() => {
    setValue(initial);
    const handler = (payload: EditorEvents[K]) => setValue(payload);
    EventBus.on(event, handler);
    return () => EventBus.off(event, handler);
    // `initial` is a constant of each caller.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [event, resetKey]);
  return value;
}

export function useToolbarState(chapterId: string | undefined) {
  const undoStatus = useLastReport('undoStatusChanged', undefined, chapterId);
  const editorFocused = useLastReport('focusStatusChanged', false);
  const report = useLastReport('textChanged', undefined);
  const stored = ContentRepository.useContentById(chapterId);
  return { undoStatus, editorFocused, saved: isTextSaved(stored, report) };
}
