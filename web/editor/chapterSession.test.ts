// The session's ordering rules against a store whose reads and writes are held back or fail on
// demand, and an editor that reports like the real one: a loaded text loses its leading line feeds.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BeforeExit } from '../foundation/beforeExit';
import { installFakeHost, removeFakeHost } from '../shell/testing/fakeHost';
import { autosaveInterval, ChapterSession, OtherUserError, type ChapterEditor, type SaveNotifier } from './chapterSession';
import type { ChapterStore } from './chapterStore';
import { reportedFormOf } from './textDocument';

type Work = () => void;

class FakeStore implements ChapterStore {
  rows = new Map<string, string | null>();
  /** Texts that reached storage, in order. */
  written: { id: string; content: string | null }[] = [];
  /** Writes and backups as they reach storage. */
  log: string[] = [];
  db: object = { user: 'first' };
  holdReads = false;
  holdWrites = false;
  failure: Error | undefined;
  private heldReads: Work[] = [];
  private heldWrites: Work[] = [];
  private listeners = new Set<() => void>();
  private pullWatchers = new Set<{ id: string; onPulled: (content: string | null) => void }>();

  constructor(rows: Record<string, string | null> = {}) {
    for (const [id, text] of Object.entries(rows)) this.rows.set(id, text);
  }

  database = () => this.db;
  /** Reads what is stored when called, however late it answers. */
  read = vi.fn((id: string) => {
    const stored = this.rows.get(id);
    return this.gate(this.holdReads, this.heldReads, () => stored);
  });
  save = vi.fn((id: string, content: string | undefined) =>
    this.gate(this.holdWrites, this.heldWrites, () => {
      if (this.failure) throw this.failure;
      const text = content ?? null;
      if (this.rows.get(id) === text) return;
      this.rows.set(id, text);
      this.written.push({ id, content: text });
      this.log.push(`write ${text}`);
    }),
  );
  flush = vi.fn(async () => undefined);
  /** Backups kept, in order. */
  backups: { id: string; content: string | null }[] = [];
  keepBackup = vi.fn(async (id: string, content: string | null) => {
    this.backups.push({ id, content });
    this.log.push(`backup ${content}`);
  });
  watchPulls = (id: string, _stored: string | null, onPulled: (content: string | null) => void) => {
    const watcher = { id, onPulled };
    this.pullWatchers.add(watcher);
    return () => void this.pullWatchers.delete(watcher);
  };
  /** Another device's text of a chapter arrives with a sync. */
  pull = (id: string, text: string) => {
    this.rows.set(id, text);
    for (const watcher of this.pullWatchers) if (watcher.id === id) watcher.onPulled(text);
  };
  onUserChanging = (listener: () => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  releaseReads = () => this.heldReads.splice(0).forEach((run) => run());
  releaseWrites = () => this.heldWrites.splice(0).forEach((run) => run());
  userChanging = () => this.listeners.forEach((listener) => listener());

  private gate<T>(hold: boolean, held: Work[], work: () => T): Promise<T> {
    return new Promise<T>((resolve, reject) => {
      const run = () => {
        try {
          resolve(work());
        } catch (error) {
          reject(error);
        }
      };
      if (hold) held.push(run);
      else queueMicrotask(run);
    });
  }
}

/** Reports like the real editor: after `setText`, its text without leading line feeds. */
class FakeEditor implements ChapterEditor {
  texts: string[] = [];
  calls: string[] = [];
  constructor(private readonly session: () => ChapterSession) {}
  setText = (text = '') => {
    this.texts.push(text);
    this.calls.push('setText');
  };
  updateText = (text: string) => {
    this.texts.push(text);
    this.calls.push('updateText');
  };
  clearUndoHistory = () => void this.calls.push('clearUndoHistory');
  reportLoaded = () => this.type(reportedFormOf(this.texts.at(-1) ?? ''));
  type = (text: string, compositionLength = 0) => this.session().reportText(text, compositionLength);
}

function fakeNotifier(leaveAnyway = false) {
  return {
    saved: vi.fn(),
    saveFailed: vi.fn(),
    savesFailing: vi.fn(),
    savesRecovered: vi.fn(),
    loadFailed: vi.fn(),
    confirmDiscard: vi.fn(async () => leaveAnyway),
    keptPulledText: vi.fn(),
    keptOwnText: vi.fn(),
  } satisfies SaveNotifier;
}

const settle = () => vi.advanceTimersByTimeAsync(0);
const tick = () => vi.advanceTimersByTimeAsync(autosaveInterval);

let session: ChapterSession;
let store: FakeStore;
let editor: FakeEditor;
let notifier: ReturnType<typeof fakeNotifier>;
let changes: { id: string; text: string }[];

function start(rows: Record<string, string | null>, leaveAnyway = false) {
  store = new FakeStore(rows);
  notifier = fakeNotifier(leaveAnyway);
  changes = [];
  session = new ChapterSession({ store, notifier, onTextChanged: (chapter) => changes.push(chapter) });
  session.start();
  editor = new FakeEditor(() => session);
  session.attachEditor(editor);
}

/** Opens a chapter and lets the editor report its text, as on screen. */
async function open(id: string) {
  session.openChapter(id);
  await settle();
  editor.reportLoaded();
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

describe('before the chapter text has been read', () => {
  it.each([
    ['Ctrl+S', () => session.save()],
    ['the autosave', () => tick()],
    ['leaving', () => session.leave()],
    ['unmounting', () => session.stop()],
  ])('%s writes nothing, even after the editor reported spaces', async (_name, act) => {
    start({ a: '第一章的正文' });
    store.holdReads = true;
    session.openChapter('a');
    editor.type('        ');
    await act();
    await settle();
    expect(store.save).not.toHaveBeenCalled();
    expect(session.tracked).toBeUndefined();
  });

  it('shows the text once read, with an empty undo history, and only then takes reports', async () => {
    start({ a: '第一章的正文' });
    store.holdReads = true;
    session.openChapter('a');
    store.releaseReads();
    await settle();
    expect(editor.texts).toEqual(['第一章的正文']);
    expect(editor.calls).toEqual(['setText', 'clearUndoHistory']);
    editor.type('第一章的正文。');
    expect(session.tracked).toEqual({ id: 'a', text: '第一章的正文。' });
    expect(changes).toEqual([{ id: 'a', text: '第一章的正文。' }]);
  });

  it('creates the content row of a chapter that has none and shows it empty', async () => {
    start({});
    await open('a');
    expect(store.save).toHaveBeenCalledWith('a', undefined);
    expect(store.rows.get('a')).toBeNull();
    expect(editor.texts).toEqual(['']);
    await tick();
    expect(store.save).toHaveBeenCalledTimes(1);
  });

  it('reports a read that fails and never takes it for a missing row', async () => {
    start({ a: '正文' });
    store.read.mockRejectedValueOnce(new Error('cannot read'));
    session.openChapter('a');
    await settle();
    expect(notifier.loadFailed).toHaveBeenCalledWith(new Error('cannot read'));
    expect(store.save).not.toHaveBeenCalled();
    expect(editor.texts).toEqual([]);
  });
});

it('Ctrl+S before any chapter is shown saves nothing and tells nothing', async () => {
  start({ a: 'A' });
  await session.save();
  store.holdReads = true;
  session.openChapter('a');
  await session.save();
  expect(store.save).not.toHaveBeenCalled();
  expect(store.flush).not.toHaveBeenCalled();
  expect(notifier.saved).not.toHaveBeenCalled();
  expect(notifier.saveFailed).not.toHaveBeenCalled();
});

describe('switching chapters', () => {
  it('saves the chapter being left without a toast, then shows the next one', async () => {
    start({ a: 'A', b: 'B' });
    await open('a');
    editor.type('A 改');
    await open('b');
    expect(store.written).toEqual([{ id: 'a', content: 'A 改' }]);
    expect(notifier.saved).not.toHaveBeenCalled();
    expect(editor.texts).toEqual(['A', 'B']);
    expect(editor.calls).toEqual(['setText', 'clearUndoHistory', 'setText', 'clearUndoHistory']);
  });

  it('A→B→A with a slow save of A shows and keeps the saved text of A', async () => {
    start({ a: 'A0', b: 'B' });
    await open('a');
    editor.type('A1');
    store.holdWrites = true;
    await open('b');
    session.openChapter('a');
    await settle();
    expect(editor.texts).toEqual(['A0', 'B']);
    store.holdWrites = false;
    store.releaseWrites();
    await settle();
    expect(editor.texts).toEqual(['A0', 'B', 'A1']);
    editor.reportLoaded();
    await tick();
    expect(store.rows.get('a')).toBe('A1');
    expect(store.written).toEqual([{ id: 'a', content: 'A1' }]);
  });

  it.each([
    ['moves on to a third chapter', ['b', 'c'], ['A', 'C']],
    ['comes back to the shown chapter', ['b', 'a'], ['A']],
  ])('drops a read when the route %s meanwhile', async (_name, route, shown) => {
    start({ a: 'A', b: 'B', c: 'C' });
    await open('a');
    store.holdReads = true;
    for (const id of route) session.openChapter(id);
    await settle();
    store.releaseReads();
    await settle();
    expect(editor.texts).toEqual(shown);
    expect(session.tracked?.id).toBe(route[1]);
  });

  it('keeps what is typed into the shown chapter while the next one is read', async () => {
    start({ a: 'A', b: 'B' });
    await open('a');
    store.holdReads = true;
    session.openChapter('b');
    await settle();
    expect(store.read).toHaveBeenLastCalledWith('b');
    editor.type('A 又改');
    store.releaseReads();
    await settle();
    expect(store.rows.get('a')).toBe('A 又改');
    expect(store.rows.get('b')).toBe('B');
  });

  it('never takes the old document of a composition open across the load for the new chapter', async () => {
    start({ a: 'A', b: 'B' });
    await open('a');
    editor.type('A', 2);
    session.openChapter('b');
    await settle(); // the editor holds B back until the composition ends …
    editor.type('A', 3); // … so its updates still show A
    expect(session.tracked).toEqual({ id: 'b', text: 'B' });
    await session.save();
    editor.type('B'); // the commit: B replaces the composed text
    await session.save();
    expect(store.rows.get('b')).toBe('B');
    expect(store.save).not.toHaveBeenCalledWith('b', expect.anything());
    expect(changes.filter((change) => change.id === 'b')).toEqual([{ id: 'b', text: 'B' }]);
  });

  describe('in the desktop host, with keys it delivered still on their way to the page', () => {
    let keysDelivered: number | Error;
    beforeEach(() => {
      keysDelivered = 0;
      installFakeHost((command) => {
        if (command !== 'plugin:app|key_presses') return null;
        if (keysDelivered instanceof Error) throw keysDelivered;
        return keysDelivered;
      });
    });
    afterEach(removeFakeHost);

    /** A key press reaches the page, and the editor reports the text it made. */
    const press = (text: string) => {
      window.dispatchEvent(new KeyboardEvent('keydown'));
      editor.type(text);
    };

    it('applies them to the chapter they were typed into and saves it before the next one is shown', async () => {
      start({ a: 'A', b: 'B' });
      await open('a');
      press('A1');
      keysDelivered = 3;
      session.openChapter('b');
      await settle();
      expect(store.read).not.toHaveBeenCalledWith('b');
      press('A12');
      await settle();
      expect(editor.texts).toEqual(['A']);
      press('A123');
      await settle();
      expect(store.rows.get('a')).toBe('A123');
      expect(editor.texts).toEqual(['A', 'B']);
      editor.reportLoaded();
      expect(session.tracked).toEqual({ id: 'b', text: 'B' });
    });

    it('applies them to the chapter and saves it before the screen may be left', async () => {
      start({ a: 'A' });
      await open('a');
      press('A1');
      keysDelivered = 3;
      let mayLeave: boolean | undefined;
      void session.leave().then((answer) => (mayLeave = answer));
      press('A12');
      await settle();
      expect(mayLeave).toBeUndefined();
      expect(store.save).not.toHaveBeenCalled();
      press('A123');
      await settle();
      expect(mayLeave).toBe(true);
      expect(store.rows.get('a')).toBe('A123');
    });

    it.each([
      ['all of them have reached the page', 2],
      ['the host cannot say how many it delivered', new Error('refused')],
    ])('switches at once when %s', async (_name, delivered) => {
      const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
      start({ a: 'A', b: 'B' });
      await open('a');
      press('A1');
      press('A12');
      keysDelivered = delivered;
      session.openChapter('b');
      await settle();
      expect(store.rows.get('a')).toBe('A12');
      expect(editor.texts).toEqual(['A', 'B']);
      expect(logged).toHaveBeenCalledTimes(delivered instanceof Error ? 1 : 0);
      logged.mockRestore();
    });

    it('does not ask the host when the editor holds no chapter yet', async () => {
      start({ a: 'A' });
      await open('a');
      expect(window.__SHELL_INTERNALS__?.invoke).not.toHaveBeenCalled();
    });
  });

  it.each([
    ['the same chapter', 'a', 'A 改'],
    ['another chapter', 'b', 'B'],
  ])('closing the chapter saves it; opening %s shows its text in a new editor, spaces of the old one ignored', async (_name, id, text) => {
    start({ a: 'A', b: 'B' });
    await open('a');
    editor.type('A 改');
    session.attachEditor(null);
    session.openChapter(undefined);
    await settle();
    expect(store.rows.get('a')).toBe('A 改');
    editor.type('    '); // the unmounted editor: not the chapter's text
    const next = new FakeEditor(() => session);
    session.attachEditor(next);
    session.openChapter(id);
    await settle();
    expect(next.texts).toEqual([text]);
    await tick();
    expect(store.rows.get('a')).toBe('A 改');
  });
});

describe('the autosave', () => {
  it('saves a changed text 3,000 ms after mount and on every tick after a change', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    await vi.advanceTimersByTimeAsync(autosaveInterval - 1);
    expect(store.written).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(store.written).toEqual([{ id: 'a', content: 'A1' }]);
    editor.type('A2');
    await tick();
    expect(store.written.at(-1)).toEqual({ id: 'a', content: 'A2' });
  });

  it('starts one write per text while the database is slow', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    store.holdWrites = true;
    await vi.advanceTimersByTimeAsync(3 * autosaveInterval);
    const saving = session.save();
    expect(store.save).toHaveBeenCalledTimes(1);
    store.releaseWrites();
    await saving;
    expect(notifier.saved).toHaveBeenCalledTimes(1);
    expect(store.written).toEqual([{ id: 'a', content: 'A1' }]);
  });

  it('waits while a composition is open and resumes after one that commits nothing', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A 打字', 2);
    await vi.advanceTimersByTimeAsync(4 * autosaveInterval);
    expect(store.save).not.toHaveBeenCalled();
    editor.type('A 打字', 0); // the report of an empty commit
    await tick();
    expect(store.written).toEqual([{ id: 'a', content: 'A 打字' }]);
  });

  it('never writes a text that did not change, nor rewrites leading line feeds', async () => {
    start({ a: '\n\n正文' });
    await open('a');
    expect(session.tracked).toEqual({ id: 'a', text: '\n\n正文' });
    await tick();
    await session.save();
    await open('b');
    expect(await session.leave()).toBe(true);
    expect(store.save).not.toHaveBeenCalledWith('a', expect.anything());
    expect(notifier.saved).toHaveBeenCalledTimes(1);
  });
});

describe('a save that fails', () => {
  const broken = new Error('disk full');

  it('is an error on Ctrl+S, and no success', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    store.failure = broken;
    await session.save();
    expect(notifier.saveFailed).toHaveBeenCalledWith(broken);
    expect(notifier.saved).not.toHaveBeenCalled();
  });

  it('on Ctrl+S says "saved" only once the database is in storage, and the failure when that write fails', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    let written!: () => void;
    store.flush.mockImplementationOnce(() => new Promise<undefined>((resolve) => (written = () => resolve(undefined))));
    const saving = session.save();
    await settle();
    expect(store.written).toEqual([{ id: 'a', content: 'A1' }]);
    expect(notifier.saved).not.toHaveBeenCalled();
    written();
    await saving;
    expect(notifier.saved).toHaveBeenCalledTimes(1);

    store.flush.mockRejectedValueOnce(broken);
    await session.save();
    expect(notifier.saveFailed).toHaveBeenCalledWith(broken);
    expect(notifier.saved).toHaveBeenCalledTimes(1);
  });

  it('warns once autosaves keep failing, until one succeeds', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    store.failure = broken;
    await tick();
    expect(notifier.savesFailing).not.toHaveBeenCalled();
    await tick();
    await tick();
    expect(notifier.savesFailing).toHaveBeenCalledTimes(1);
    expect(notifier.savesFailing).toHaveBeenCalledWith(broken);
    store.failure = undefined;
    await tick();
    expect(notifier.savesRecovered).toHaveBeenCalledTimes(1);
    expect(store.rows.get('a')).toBe('A1');
  });

  it.each([
    [true, true],
    [false, false],
  ])('asks before leaving; the answer %s lets the screen go: %s', async (answer, leaves) => {
    start({ a: 'A' }, answer);
    await open('a');
    editor.type('A1');
    store.failure = broken;
    expect(await session.leave()).toBe(leaves);
    expect(notifier.confirmDiscard).toHaveBeenCalledWith(broken);
  });

  it('keeps the text of the chapter left behind: shown again on return, saved by a later tick', async () => {
    start({ a: 'A', b: 'B' });
    await open('a');
    editor.type('A1');
    store.failure = broken;
    await open('b');
    expect(store.rows.get('a')).toBe('A');
    expect(await session.leave()).toBe(false);
    store.failure = undefined;
    await open('a');
    expect(editor.texts.at(-1)).toBe('A1');
    await tick();
    expect(store.rows.get('a')).toBe('A1');
  });

  it('shows the text of a chapter whose unsaved text is stored while the chapter is read', async () => {
    start({ a: 'A', b: 'B' });
    await open('a');
    editor.type('A1');
    store.failure = broken;
    await open('b');
    store.holdReads = true;
    session.openChapter('a');
    await settle();
    store.failure = undefined;
    await session.save();
    expect(store.rows.get('a')).toBe('A1');
    store.releaseReads();
    await settle();
    expect(editor.texts.at(-1)).toBe('A1');
  });
});

describe('another device changes the shown chapter', () => {
  it('with nothing unsaved, the editor shows the new text; nothing is written or kept', async () => {
    start({ a: 'A' });
    await open('a');
    store.pull('a', 'A 他处改过');
    expect(editor.calls.at(-1)).toBe('updateText');
    expect(editor.texts.at(-1)).toBe('A 他处改过');
    editor.reportLoaded();
    expect(session.tracked).toEqual({ id: 'a', text: 'A 他处改过' });
    await tick();
    expect(store.save).not.toHaveBeenCalled();
    expect(store.backups).toEqual([]);
    expect(notifier.keptPulledText).not.toHaveBeenCalled();
    expect(notifier.keptOwnText).not.toHaveBeenCalled();
  });

  it.each([
    ['typed and not saved yet', async () => editor.type('A 本机')],
    [
      'its save still under way',
      async () => {
        editor.type('A 本机');
        store.holdWrites = true;
        await tick();
      },
    ],
  ])('with the writer’s text %s: keeps it, keeps the other text as a backup first, then saves over it', async (_name, typeHere) => {
    start({ a: 'A' });
    await open('a');
    await typeHere();
    store.pull('a', 'A 他处改过');
    await settle();
    expect(editor.texts).toEqual(['A']);
    expect(store.backups).toEqual([{ id: 'a', content: 'A 他处改过' }]);
    expect(notifier.keptPulledText).toHaveBeenCalledTimes(1);
    store.holdWrites = false;
    store.releaseWrites();
    await tick();
    await tick();
    expect(store.rows.get('a')).toBe('A 本机');
    expect(store.log).toEqual(['backup A 他处改过', 'write A 本机']);
  });

  it('replacing words the writer saved here, keeps them as a backup and says so; a text from elsewhere is not kept', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A 本机');
    await tick();
    store.pull('a', 'A 他处改过');
    expect(store.backups).toEqual([{ id: 'a', content: 'A 本机' }]);
    expect(editor.texts.at(-1)).toBe('A 他处改过');
    await settle();
    expect(notifier.keptOwnText).toHaveBeenCalledTimes(1);
    editor.reportLoaded();
    store.pull('a', 'A 他处又改');
    await settle();
    expect(editor.texts.at(-1)).toBe('A 他处又改');
    expect(store.backups).toHaveLength(1);
    expect(notifier.keptOwnText).toHaveBeenCalledTimes(1);
    expect(notifier.keptPulledText).not.toHaveBeenCalled();
  });

  it('says nothing of words saved here when keeping them as a backup failed', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A 本机');
    await tick();
    store.keepBackup.mockRejectedValueOnce(new Error('disk full'));
    store.pull('a', 'A 他处改过');
    await settle();
    expect(notifier.keptOwnText).not.toHaveBeenCalled();
  });

  it.each([
    ['the screen unmounts', () => session.stop()],
    ['another chapter is shown', () => open('b')],
    ['the user changes', () => void (store.db = { user: 'second' })],
  ])('is no longer followed once %s', async (_name, leave) => {
    start({ a: 'A', b: 'B' });
    await open('a');
    editor.type('A 本机');
    await leave();
    const shown = [...editor.texts];
    store.pull('a', 'A 他处改过');
    await settle();
    expect(editor.texts).toEqual(shown);
    expect(store.backups).toEqual([]);
    expect(notifier.keptPulledText).not.toHaveBeenCalled();
  });
});

describe('the session ends', () => {
  it('before the window closes, restarts or updates: saves the open chapter, then flushes', async () => {
    const register = vi.spyOn(BeforeExit, 'register');
    start({ a: 'A' });
    const saveBeforeExit = register.mock.calls[0][0];
    await open('a');
    editor.type('A1');
    store.holdWrites = true;
    const exiting = saveBeforeExit();
    expect(store.save).toHaveBeenCalledWith('a', 'A1');
    await settle();
    expect(store.flush).not.toHaveBeenCalled();
    store.releaseWrites();
    await exiting;
    expect(store.flush).toHaveBeenCalledTimes(1);
    expect(store.rows.get('a')).toBe('A1');
  });

  it('before exit, a text that could not be saved fails the exit saver, after what was saved is flushed', async () => {
    const register = vi.spyOn(BeforeExit, 'register');
    start({ a: 'A' });
    const saveBeforeExit = register.mock.calls[0][0];
    await open('a');
    editor.type('A1');
    store.failure = new Error('write refused');
    await expect(saveBeforeExit()).rejects.toThrow('write refused');
    expect(store.flush).toHaveBeenCalledTimes(1);
  });

  it('on unmount (stop): saves, and stops the autosave and the exit saver', async () => {
    const register = vi.spyOn(BeforeExit, 'register');
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    session.stop();
    expect(store.save).toHaveBeenCalledTimes(1);
    await settle();
    expect(store.rows.get('a')).toBe('A1');
    const unregister = register.mock.results[0].value as () => boolean;
    expect(unregister()).toBe(false);
    editor.type('A2');
    await tick();
    expect(store.save).toHaveBeenCalledTimes(1);
  });

  it('started again after a stop, as effects are in development, stops for good with one stop', async () => {
    const register = vi.spyOn(BeforeExit, 'register');
    start({ a: 'A' });
    await open('a');
    session.stop();
    session.start();
    session.start();
    session.stop();
    editor.type('A1');
    await tick();
    expect(store.save).not.toHaveBeenCalled();
    expect(register.mock.results.map((result) => (result.value as () => boolean)())).toEqual([false, false]);
  });

  it('before the user changes: saves at once, and never into the next user’s database', async () => {
    start({ a: 'A' });
    await open('a');
    editor.type('A1');
    store.holdWrites = true;
    store.userChanging();
    expect(store.save).toHaveBeenCalledWith('a', 'A1');
    store.db = { user: 'second' };
    store.holdWrites = false;
    store.releaseWrites();
    editor.type('A2');
    await tick();
    expect(store.save).toHaveBeenCalledTimes(1);
    expect(await session.leave()).toBe(false);
    expect(notifier.confirmDiscard).toHaveBeenCalledWith(new OtherUserError());
  });
});
