// What the editor toolbar knows of the editor: it never asks it, it listens to the screen's
// reports on the event bus and watches the stored text.
import { useEffect, useRef, useState } from 'react';
import { ContentRepository, refusesWrites, useDatabaseStatus, type DatabaseStatus } from '../data';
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
 * Saved while the stored text is the last reported one and the device's storage takes writes: a
 * row written while it refuses them lives in memory only. A report of another chapter (the stored
 * record follows the route, the report the editor) says nothing about this one; before any
 * report there is nothing unsaved.
 */
export function isTextSaved(
  stored: { id: string; content: string | null } | undefined,
  report: TextReport | undefined,
  storage: DatabaseStatus,
): boolean {
  if (refusesWrites(storage)) return false;
  if (!report) return true;
  if (stored?.id !== report.id) return true;
  // A row created without text holds null; the editor reports it as the empty text.
  return (stored.content ?? '') === report.text;
}

type Reported = 'textChanged' | 'undoStatusChanged' | 'focusStatusChanged';

/**
 * The editor's latest reports. A toolbar mounted after them (leaving focus mode brings a new one)
 * starts from them: starting blank, it would call unsaved text saved until the next keystroke.
 */
const latest: Partial<Pick<EditorEvents, Reported>> = {};
for (const event of ['textChanged', 'undoStatusChanged', 'focusStatusChanged'] as const) {
  EventBus.on(event, (payload) => Object.assign(latest, { [event]: payload }));
}

/** The last payload of an event, reset to `fallback` whenever `resetKey` changes. */
function useLastReport<K extends Reported, F>(event: K, fallback: F, resetKey?: unknown): EditorEvents[K] | F {
  const [value, setValue] = useState<EditorEvents[K] | F>(() => latest[event] ?? fallback);
  const keyShown = useRef(resetKey);
  useEffect(() => {
    if (keyShown.current !== resetKey) {
      keyShown.current = resetKey;
      setValue(fallback);
    }
    const handler = (payload: EditorEvents[K]) => setValue(payload);
    EventBus.on(event, handler);
    return () => EventBus.off(event, handler);
  }, [event, fallback, resetKey]);
  return value;
}

export function useToolbarState(chapterId: string | undefined) {
  const undoStatus = useLastReport('undoStatusChanged', undefined, chapterId);
  const editorFocused = useLastReport('focusStatusChanged', false);
  const report = useLastReport('textChanged', undefined);
  const stored = ContentRepository.useContentById(chapterId);
  const storage = useDatabaseStatus();
  return { undoStatus, editorFocused, saved: isTextSaved(stored, report, storage) };
}
