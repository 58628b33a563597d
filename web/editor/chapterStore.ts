// Where the chapter session reads and writes chapter texts: the local database of the user who is
// logged in. Kept behind a small interface so that the session's ordering rules can be tested
// against a store whose writes are held back or fail on demand.
import { BackupRepository, ContentRepository, DBManager, saveChapterContent } from '../data';

export interface ChapterStore {
  /** Identifies the database that reads and writes go to now; it changes with the logged-in user. */
  database(): unknown;
  /**
   * The stored text of a chapter: null for a row without text, undefined when the chapter has
   * no content row. Rejects when the database cannot be read, so that a failed read is never
   * taken for a missing row.
   */
  read(id: string): Promise<string | null | undefined>;
  /**
   * Saves a text (undefined creates an empty row). The write is queued before this returns, so
   * a save started just before the user changes still reaches that user's database. Only a text
   * that differs from the stored one is written, and only then are the chapter's words counted.
   */
  save(id: string, content: string | undefined): Promise<void>;
  /** Writes the open database to storage now, after the writes already queued. */
  flush(): Promise<void>;
  /**
   * Calls `onPulled` with the chapter's text whenever a sync from another device changes it,
   * starting from `stored`; returns the unsubscriber.
   */
  watchPulls(id: string, stored: string | null, onPulled: (content: string | null) => void): () => void;
  /** Keeps a text as one of the chapter's local backups, readable on its snapshot screen. */
  keepBackup(id: string, content: string | null): Promise<void>;
  /** Calls the listener synchronously when the logged-in user is about to change; returns the unsubscriber. */
  onUserChanging(listener: () => void): () => void;
}

/** The local database; it announces a change of user before it switches to the next one. */
export const localChapterStore: ChapterStore = {
  database: () => DBManager._instance,
  // Queued behind the writes already started: a row another part of the screen is creating just
  // then would otherwise come back from the database before the database has taken it in, and the
  // read would fail.
  read: (id) =>
    DBManager.keepOpenWhile((database) =>
      database.read(async () => {
        const [row] = await ContentRepository.findContentSafelyById(id);
        return row ? row.content : undefined;
      }, 'readChapterText'),
    ),
  save: (id, content) => saveChapterContent({ id, content }),
  flush: () => DBManager.flush(),
  watchPulls: (id, stored, onPulled) => ContentRepository.observePulledContentById(id, stored, onPulled),
  keepBackup: async (id, content) => void (await BackupRepository.saveBackupAndCleanup({ recordId: id, content })),
  onUserChanging: (listener) => DBManager.onBeforeUserSwitch(listener),
};
