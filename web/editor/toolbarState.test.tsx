import { beforeEach, describe, expect, it } from 'vitest';
import { DatabaseProvider } from '@nozbe/watermelondb/react';
import { ChapterRepository, DBManager, saveChapterContent, type DatabaseStatus } from '../data';
import { reportDatabaseStatus } from '../data/databaseStatus';
import { openTestDatabase } from '../data/testing';
import { EventBus } from '../shell/eventBus';
import { render, waitFor } from '../foundation/testing/render';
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
  const stored: DatabaseStatus = { state: 'stored', dbName: 'quarn_db' };
  const error = new Error('disk full');
  it.each<[string, { id: string; content: string | null } | undefined, typeof report | undefined, DatabaseStatus, boolean]>([
    ['before any report', { id: 'a', content: 'x' }, undefined, stored, true],
    ['stored text equals the report', { id: 'a', content: '正文' }, report, stored, true],
    ['typed since the last write', { id: 'a', content: '正' }, report, stored, false],
    ['the report is of another chapter', { id: 'b', content: '' }, report, stored, true],
    ['the stored row is not read yet', undefined, report, stored, true],
    ['a row created without text and an empty editor', { id: 'a', content: null }, { id: 'a', text: '' }, stored, true],
    ['a row created without text and typing', { id: 'a', content: null }, report, stored, false],
    // The row holds the text in memory only.
    ['the text in the row while writes to storage fail', { id: 'a', content: '正文' }, report, { state: 'saveFailed', dbName: 'quarn_db', error }, false],
    ['the text in the row while the storage is full', { id: 'a', content: '正文' }, report, { state: 'quotaExceeded', dbName: 'quarn_db', error }, false],
    ['before any report while the database cannot open', undefined, undefined, { state: 'openFailed', dbName: 'quarn_db', error }, false],
    ['the text in the row of a repaired database', { id: 'a', content: '正文' }, report, { state: 'repaired', dbName: 'quarn_db', keptAs: 'kept' }, true],
  ])('%s', (_, row, textReport, storage, saved) => {
    expect(isTextSaved(row, textReport, storage)).toBe(saved);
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

  it('follows the storage: not saved while it refuses writes, saved again once a write succeeds', async () => {
    const chapterId = await ChapterRepository.saveChapter({ parentId: 'volume', name: '第一章' });
    await saveChapterContent({ id: chapterId, content: '正文' });
    EventBus.emit('textChanged', { id: chapterId, text: '正文' });
    const result: { current?: ReturnType<typeof useToolbarState> } = {};
    function Toolbar() {
      result.current = useToolbarState(chapterId);
      return null;
    }
    render(
      <DatabaseProvider database={DBManager.database}>
        <Toolbar />
      </DatabaseProvider>,
    );
    await waitFor(() => expect(result.current!.saved).toBe(true));
    reportDatabaseStatus({ state: 'saveFailed', dbName: 'quarn_db', error: new Error('disk full') });
    await waitFor(() => expect(result.current!.saved).toBe(false));
    reportDatabaseStatus({ state: 'stored', dbName: 'quarn_db' });
    await waitFor(() => expect(result.current!.saved).toBe(true));
  });
});
