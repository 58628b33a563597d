// Synchronous in-page events between the chapter editor screen and its controls.
import mitt from 'mitt';
import { useEffect } from 'react';

export type EditorEvents = {
  format: undefined;
  resetText: string;
  undo: undefined;
  redo: undefined;
  save: undefined;
  insertSymbol: string;
  textChanged: { id: string; text: string };
  undoStatusChanged: { canUndo: boolean; canRedo: boolean };
  focusStatusChanged: boolean;
};

const emitter = mitt<EditorEvents>();

/** Registers the handler while the calling component is mounted; the latest render's handler receives. */
function useEmitter<K extends keyof EditorEvents>(event: K, handler: (payload: EditorEvents[K]) => void): void {
  useEffect(() => {
    emitter.on(event, handler);
    return () => emitter.off(event, handler);
  }, [event, handler]);
}

export const EventBus = {
  on: emitter.on,
  off: emitter.off,
  emit: emitter.emit,
  all: emitter.all,
  useEmitter,
};
