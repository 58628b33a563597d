// The Editor screen's hold on one chapter's text: which chapter the editor shows, the text the
// writer has typed into it, and when that text goes to the database. It has no view of its own:
// the screen feeds it the route's chapter id, the editor's handle and reports, the save commands
// and its lifecycle, and shows what the session tells its notifier.
//
// The rules that keep a writer's text from being lost or overwritten:
// - Nothing is saved for a chapter before its stored text has been read and handed to the editor;
//   until then the editor holds another chapter's text, or none.
// - The chapter and its text live in this one object, read when a save starts, never in closures
//   that could keep an old pair.
// - A chapter's read waits for the chapter's pending save, and a read for a chapter the route has
//   moved away from is dropped.
// - A switch to another chapter first lets every key the host has delivered reach the chapter it
//   was typed into; what is typed while the next chapter is read goes there too, and all of it is
//   saved before the next chapter's text replaces it in the editor. Leaving the screen waits for
//   those keys the same way before its last save.
// - A save that fails keeps its text as a draft of that chapter: retried with every autosave,
//   shown again when the chapter is reopened, and asked about before the screen is left.
// - A text is saved only into the database it was read from, and saved before the user changes.
// - Only a text that differs from the stored one is written; the editor's report of a just-loaded
//   text (which loses leading line feeds) stands for the loaded text itself.
// - A text that another device synced into the shown chapter is never overwritten unseen: with
//   nothing unsaved the editor shows it, and the writer's own words it replaces are kept as a
//   backup; while the writer has unsaved text, that text stays and the synced one is kept as a
//   backup before the writer's is saved over it. Either way the writer is told of the backup.
import { BeforeExit } from '../foundation/beforeExit';
import { deliveredKeysApplied } from '../shell/deliveredKeys';
import { localChapterStore, type ChapterStore } from './chapterStore';
import type { TextEditorHandle } from './TextEditor';
import { reportedFormOf } from './textDocument';

export const autosaveInterval = 3_000;
/** Silent saves failing in a row before the writer is warned: a single one may be passing. */
const failuresBeforeWarning = 2;

/** What the session does with the editor. */
export type ChapterEditor = Pick<TextEditorHandle, 'setText' | 'updateText' | 'clearUndoHistory'>;

/** What the screen shows for the session; the session itself draws nothing. */
export interface SaveNotifier {
  /** An explicit save ended with everything in storage (also when nothing had to be written). */
  saved(): void;
  /** An explicit save failed. */
  saveFailed(error: unknown): void;
  /** Silent saves keep failing: a warning that lasts until `savesRecovered`. */
  savesFailing(error: unknown): void;
  savesRecovered(): void;
  /** The chapter of the route could not be read; the editor does not show it. */
  loadFailed(error: unknown): void;
  /** Leaving, the text could not be saved: resolves true to leave it unsaved, false to stay. */
  confirmDiscard(error: unknown): Promise<boolean>;
  /** Another device changed the chapter while the writer had unsaved text: its text is now a backup. */
  keptPulledText(): void;
  /** Another device's text replaced words saved here, now shown in the editor: those words are now a backup. */
  keptOwnText(): void;
}

export interface TrackedChapter {
  id: string;
  text: string;
}

export interface ChapterSessionOptions {
  notifier: SaveNotifier;
  /** After every report taken as the shown chapter's text (the screen's "textChanged"). */
  onTextChanged?: (chapter: TrackedChapter) => void;
  store?: ChapterStore;
}

/** A save refused because the logged-in user changed since the text was read. */
export class OtherUserError extends Error {
  constructor() {
    super('the text belongs to the database of the user who was logged in before');
    this.name = 'OtherUserError';
  }
}

/** The chapter whose text has been read. */
interface Loaded {
  readonly id: string;
  /** The database the text was read from, the only one it is saved into. */
  readonly database: unknown;
  /** The text last known to be stored. */
  stored: string;
  /** `stored` was written by this session: the writer's own words, not another device's. */
  storedIsOwn: boolean;
  /** The last write started before another device's text arrived: writes up to it tell nothing of what is stored. */
  pulledAfterWrite: number;
  /** The text last handed to the editor; the editor's report of it stands for it. */
  shown: string;
  /** The text to save: the editor's latest report, or `shown` until then. */
  text: string;
  /** The editor holding the text; reports from any other one are not this chapter's. */
  editor: ChapterEditor | null;
  /** From `setText` until its report: reports of a composition still open are the old document's. */
  awaitingReport: boolean;
}

/** The unsaved text of a chapter that is no longer shown, left by a failed save. */
interface Draft {
  text: string;
  database: unknown;
}

interface Write {
  seq: number;
  text: string;
  done: Promise<void>;
}

const ignore = () => undefined;

function firstFailure(results: PromiseSettledResult<unknown>[]): PromiseRejectedResult | undefined {
  return results.find((result): result is PromiseRejectedResult => result.status === 'rejected');
}

export class ChapterSession {
  private readonly store: ChapterStore;
  private readonly notifier: SaveNotifier;
  private readonly onTextChanged: (chapter: TrackedChapter) => void;
  private current: Loaded | undefined;
  private editor: ChapterEditor | null = null;
  /** The route's chapter id. */
  private route: string | undefined;
  /** The read in progress; replacing it drops the older one. */
  private loading: { id: string } | undefined;
  private readonly drafts = new Map<string, Draft>();
  /** The latest write started per chapter. */
  private readonly writes = new Map<string, Write>();
  private writeCount = 0;
  private compositionLength = 0;
  private failures = 0;
  private warned = false;
  private running = false;
  private stops: (() => void)[] = [];
  private stopWatchingPulls: () => void = ignore;

  constructor({ notifier, onTextChanged, store = localChapterStore }: ChapterSessionOptions) {
    this.store = store;
    this.notifier = notifier;
    this.onTextChanged = onTextChanged ?? ignore;
  }

  /**
   * Starts the autosave, the save before the host exits and the save before the user changes;
   * returns `stop`. Meant for an effect: `useEffect(() => session.start(), [session])`.
   */
  start = (): (() => void) => {
    if (!this.running) {
      this.running = true;
      const timer = setInterval(this.autosave, autosaveInterval);
      this.stops = [
        () => clearInterval(timer),
        BeforeExit.register(this.saveBeforeExit),
        // Started now, the writes are queued on the database that is about to be replaced.
        this.store.onUserChanging(() => void this.saveSilently()),
      ];
      if (this.current) this.watchPulls(this.current);
    }
    return this.stop;
  };

  /** The screen unmounts: saves what is unsaved and stops every timer and listener. */
  stop = (): void => {
    if (!this.running) return;
    this.running = false;
    this.loading = undefined;
    this.stopWatchingPulls();
    for (const stop of this.stops.splice(0)) stop();
    void Promise.allSettled(this.startSaves());
  };

  /** The shown chapter and its text, or undefined while no chapter's text is in the editor. */
  get tracked(): TrackedChapter | undefined {
    const current = this.current;
    if (!current || this.loading || !this.editor || current.editor !== this.editor) return undefined;
    return { id: current.id, text: current.text };
  }

  /** The route's chapter id: after mount and on every change; undefined closes the chapter. */
  openChapter = (id: string | undefined): void => {
    this.route = id;
    void this.saveSilently();
    this.loading = undefined;
    if (id === undefined || id === this.current?.id) {
      this.show();
      return;
    }
    void this.load(id);
  };

  /** The editor's handle, as its `ref`: null when it unmounts. */
  attachEditor = (editor: ChapterEditor | null): void => {
    this.editor = editor;
    // A new editor mounted for another chapter gets that chapter's text once it is read.
    if (!this.loading && this.route === this.current?.id) this.show();
  };

  /** The editor's `onChangeText`. */
  reportText = (text: string, compositionLength: number): void => {
    this.compositionLength = compositionLength;
    const current = this.current;
    if (!current || !this.editor || current.editor !== this.editor) return;
    if (current.awaitingReport) {
      if (compositionLength > 0) return;
      current.awaitingReport = false;
    }
    current.text = text === reportedFormOf(current.shown) ? current.shown : text;
    this.onTextChanged({ id: current.id, text: current.text });
  };

  /**
   * Ctrl/Cmd+S and the toolbar's "save": the notifier hears how it went, and hears "saved" only
   * once the database has written everything to storage. Before a chapter is shown there is
   * nothing to save and nothing to tell.
   */
  save = async (): Promise<void> => {
    if (!this.current) return;
    const failure = this.outcome(await Promise.allSettled(this.startSaves()));
    if (failure) {
      this.notifier.saveFailed(failure.reason);
      return;
    }
    try {
      await this.store.flush();
    } catch (error) {
      this.notifier.saveFailed(error);
      return;
    }
    this.notifier.saved();
  };

  /** Before the route is removed: resolves true when the screen may go. */
  leave = async (): Promise<boolean> => {
    if (this.editorHoldsCurrent()) await this.deliveredKeysApplied('leaving the chapter');
    // A save already running may still fail; its text then is a draft that is saved again here.
    await Promise.allSettled(this.pendingWrites());
    const failure = this.outcome(await Promise.allSettled(this.startSaves()));
    return failure ? this.notifier.confirmDiscard(failure.reason) : true;
  };

  private editorHoldsCurrent(): boolean {
    return !!this.current && this.current.editor === this.editor;
  }

  /**
   * Keys already on their way to the page when the writer switched or left were typed into the
   * chapter the editor holds: resolves once the editor has applied them to it.
   */
  private deliveredKeysApplied(purpose: string): Promise<void> {
    return deliveredKeysApplied().catch((error: unknown) => console.error(`${purpose}: cannot learn the keys delivered`, error));
  }

  private autosave = (): void => {
    // The characters of an open composition are not in the document yet.
    if (this.compositionLength === 0) void this.saveSilently(this.loading?.id);
  };

  /** Rejects when a text could not be saved: the page then asks the writer before the program ends. */
  private saveBeforeExit = async (): Promise<void> => {
    const failure = firstFailure(await Promise.allSettled([...this.startSaves(), ...this.pendingWrites()]));
    await this.store.flush();
    if (failure) throw failure.reason;
  };

  private async saveSilently(skip?: string): Promise<void> {
    const saves = this.startSaves(skip);
    if (saves.length > 0) this.outcome(await Promise.allSettled(saves));
  }

  /** Counts failures for the lasting warning; returns the first failure. */
  private outcome(results: PromiseSettledResult<unknown>[]): PromiseRejectedResult | undefined {
    const failure = firstFailure(results);
    if (!this.running || results.length === 0) return failure;
    if (failure) {
      this.failures += 1;
      if (this.failures >= failuresBeforeWarning && !this.warned) {
        this.warned = true;
        this.notifier.savesFailing(failure.reason);
      }
    } else {
      this.failures = 0;
      if (this.warned) {
        this.warned = false;
        this.notifier.savesRecovered();
      }
    }
    return failure;
  }

  /** Starts saving the shown chapter when its text changed, and every draft (but `skip`'s, being read). */
  private startSaves(skip?: string): Promise<void>[] {
    const saves: Promise<void>[] = [];
    const current = this.current;
    if (current && current.text !== current.stored) saves.push(this.saveText(current.id, current.text, current.database));
    for (const [id, draft] of this.drafts) {
      if (id !== skip) saves.push(this.saveText(id, draft.text, draft.database));
    }
    return saves;
  }

  /** A slow database gets one write per text, not one per tick. */
  private saveText(id: string, text: string, database: unknown): Promise<void> {
    const pending = this.writes.get(id);
    return pending?.text === text ? pending.done : this.write(id, text, database);
  }

  private pendingWrites(): Promise<void>[] {
    return [...this.writes.values()].map((write) => write.done);
  }

  /** Queues the write before returning; a text read from another user's database is refused. */
  private write(id: string, text: string, database: unknown): Promise<void> {
    const seq = ++this.writeCount;
    const saving = this.store.database() === database ? this.store.save(id, text) : Promise.reject(new OtherUserError());
    const done = saving.then(
      () => this.written(id, seq, text),
      (error: unknown) => {
        this.notWritten(id, seq, text, database);
        throw error;
      },
    );
    this.writes.set(id, { seq, text, done });
    return done;
  }

  private isLatest(id: string, seq: number): boolean {
    if (this.writes.get(id)?.seq !== seq) return false;
    this.writes.delete(id);
    return true;
  }

  private written(id: string, seq: number, text: string): void {
    if (this.drafts.get(id)?.text === text) this.drafts.delete(id);
    const current = this.current;
    if (this.isLatest(id, seq) && current?.id === id && seq > current.pulledAfterWrite) {
      current.stored = text;
      current.storedIsOwn = true;
    }
  }

  private notWritten(id: string, seq: number, text: string, database: unknown): void {
    if (this.isLatest(id, seq) && this.current?.id !== id) this.drafts.set(id, { text, database });
  }

  private async load(id: string): Promise<void> {
    const request = { id };
    this.loading = request;
    const database = this.store.database();
    const wanted = () => this.loading === request && this.store.database() === database;
    try {
      // The editor applies them to the shown chapter before its text is saved for the last time below.
      if (this.editorHoldsCurrent()) await this.deliveredKeysApplied('chapter switch');
      if (!wanted()) return;
      // The read must see the chapter's latest save, or it would show an older text.
      for (let write = this.writes.get(id); write; write = this.writes.get(id)) await write.done.catch(ignore);
      if (!wanted()) return;
      // Taken before the read: a retry of the draft that succeeds during the read removes it.
      const draft = this.drafts.get(id);
      let stored = await this.store.read(id);
      if (!wanted()) return;
      if (stored === undefined) {
        await this.store.save(id, undefined);
        if (!wanted()) return;
        stored = null;
      }
      this.loading = undefined;
      // Everything typed into the previous chapter, up to the moment its text leaves the editor.
      void this.saveSilently();
      this.drafts.delete(id);
      const text = draft && draft.database === database ? draft.text : (stored ?? '');
      this.current = {
        id,
        database,
        stored: stored ?? '',
        storedIsOwn: false,
        pulledAfterWrite: 0,
        shown: text,
        text,
        editor: null,
        awaitingReport: false,
      };
      this.watchPulls(this.current);
      this.show();
    } catch (error) {
      if (!wanted()) return;
      this.loading = undefined;
      this.notifier.loadFailed(error);
    }
  }

  /** Follows what other devices sync into the chapter, from the text it is storing now on. */
  private watchPulls(chapter: Loaded): void {
    this.stopWatchingPulls();
    if (!this.running) return;
    const storing = this.writes.get(chapter.id)?.text ?? chapter.stored;
    this.stopWatchingPulls = this.store.watchPulls(chapter.id, storing, (content) => this.pulled(chapter, content ?? ''));
  }

  private pulled(chapter: Loaded, text: string): void {
    // A backup belongs in the database the chapter was read from, as its text does.
    if (this.current !== chapter || this.store.database() !== chapter.database || text === chapter.stored) return;
    const unsaved = chapter.text !== chapter.stored || this.writes.has(chapter.id);
    // Whether a write already under way lands before or after the pulled text, the next save
    // decides against the pulled text what is left to write.
    chapter.pulledAfterWrite = this.writeCount;
    const replaced = chapter.storedIsOwn ? chapter.stored : undefined;
    chapter.stored = text;
    chapter.storedIsOwn = false;
    if (unsaved) {
      // Kept before the writer's text is saved over it: the backup is queued first.
      if (text !== chapter.text) this.store.keepBackup(chapter.id, text).then(() => this.notifier.keptPulledText(), ignore);
      return;
    }
    // The writer's own words, already synced and now replaced there by the other device's: the
    // writer is told where they went, as the other device's writer is told of theirs.
    if (replaced !== undefined) this.store.keepBackup(chapter.id, replaced).then(() => this.notifier.keptOwnText(), ignore);
    chapter.text = text;
    chapter.shown = text;
    if (chapter.editor && chapter.editor === this.editor) {
      chapter.awaitingReport = true;
      chapter.editor.updateText(text);
    }
  }

  /** Hands the chapter's text to the attached editor unless it holds it already. */
  private show(): void {
    const { current, editor } = this;
    if (!current || !editor || current.editor === editor) return;
    current.shown = current.text;
    current.editor = editor;
    current.awaitingReport = true;
    editor.setText(current.text);
    // Undo must never reach back into the previous chapter or across the load.
    editor.clearUndoHistory();
  }
}
