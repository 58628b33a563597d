import { beforeEach, describe, expect, it } from 'vitest';
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { ChapterRepository, DBManager, saveChapterContent } from '../data';
import { openTestDatabase } from '../data/testing';
import { EventBus } from '../shell/eventBus';
import { render, waitFor } from '../shell/testing/render';
import { isTextSaved, toolbarActions, useToolbarState } from './toolbarState';

describe('toolbarActions', () => {
  it.each([
    [true, true, false, 'undo redo format chapter focusMode category'],
    // without a chapter: nothing that acts on a text
    [true, false, false, 'chapter focusMode'],
    [false, true, false, 'share chapter more'],
    // focusing the editor swaps share for the history
    [false, true, true, 'undo redo chapter more'],
    [false, false, true, 'chapter more'],
  ])('desktop %s, chapter %s, focused %s', (desktop, hasChapter, editorFocused, expected) => {
    expect(toolbarActions({ desktop, hasChapter, editorFocused }).join(' ')).toBe(expected);
  });
});

describe('isTextSaved', () => {
  const report = { id: 'a', text: '正文' };
  it.each([
    ['before any report', { id: 'a', content: 'x' }, undefined, true],
    ['stored text equals the report', { id: 'a', content: '正文' }, report, true],
    ['typed since the last write', { id: 'a', content: '正' }, report, false],
    ['the report is of another chapter', { id: 'b', content: '' }, report, true],
    ['the stored row is not read yet', undefined, report, true],
    ['a row created without text and an empty editor', { id: 'a', content: null }, { id: 'a', text: '' }, true],
    ['a row created without text and typing', { id: 'a', content: null }, report, false],
  ])('%s', (_, stored, textReport, saved) => {
    expect(isTextSaved(stored, textReport)).toBe(saved);
  });
});

describe('useToolbarState', () => {
  beforeEach(() => {
    openTestDatabase();
  });

  it('starts from the editor reports made before it mounted, and resets the undo status when the chapter changes', async () => {
    const chapterId = await ChapterRepository.saveChapter({ parentId: 'volume', name: '第一章' });
    await saveChapterContent({ id: chapterId, content: '旧文' });
    // The editor reported typing while no toolbar was shown (in focus mode).
    EventBus.emit('textChanged', { id: chapterId, text: '旧文新写' });
    EventBus.emit('undoStatusChanged', { canUndo: true, canRedo: false });

    const result: { current?: ReturnType<typeof useToolbarState> } = {};
    function Toolbar({ id }: { id: string }) {
      result.current = useToolbarState(id);
      return null;
    }
    const mount = (id: string) => (
      <DatabaseProvider database={DBManager.database}>
        <Toolbar id={id} />
      </DatabaseProvider>
    );
    const view = render(mount(chapterId));
    await waitFor(() => expect(result.current!.saved).toBe(false));
    expect(result.current!.undoStatus).toEqual({ canUndo: true, canRedo: false });

    view.rerender(mount('another'));
    await waitFor(() => expect(result.current!.undoStatus).toBeUndefined());
  });
});
