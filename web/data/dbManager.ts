// Opens the local database of the current user and hands it, and one collection per table, to
// the repositories. One database per user account and one for the logged-out state.
import type { Collection, Database } from '@nozbe/watermelondb';
import { logger } from '@nozbe/watermelondb/utils/common';
import { useEffect, useMemo, useState } from 'react';
import { BeforeExit } from '../foundation/beforeExit';
import { LocalDatabase } from './localDatabase';
import type {
  BackupModel,
  BookModel,
  ChapterModel,
  ContentModel,
  NoteModel,
  OutlineModel,
  PreferenceModel,
  SensitiveWordModel,
  SetupModel,
  StatisticsModel,
  VolumeModel,
} from './models';
import { Tables, type TableName } from './schema';

/** Stores what it holds of the leaving user's work; the switch waits for the promise. */
export type UserSwitchListener = () => Promise<void> | void;

// The library's console messages are off; what matters to the user comes through DatabaseHealth.
logger.silence();

/** "" and undefined both mean nobody is logged in. */
function userKey(userId: string | undefined | null): string | undefined {
  return userId ? userId : undefined;
}

export class DBManager {
  static _instance: Database | null = null;
  static _collections: Record<TableName, Collection<any>> | null = null;
  static _userId: string | undefined = undefined;
  private static _open: LocalDatabase | null = null;

  private constructor() {}

  static dbName(userId?: string | null): string {
    const key = userKey(userId);
    return key === undefined ? 'quarn_db' : `quarn_db_${key}`;
  }

  /**
   * Opens or reuses the database of that user. Changing user closes the previous database
   * object once it has written everything to storage, and the new one reads its stored data
   * only after that, so no two objects ever write one stored database.
   */
  static init(userId?: string | null): Database {
    const key = userKey(userId);
    if (DBManager._instance && DBManager._userId === key) return DBManager._instance;
    const previous = DBManager._open;
    // Unsaved work of the leaving user still reaches that user's database, also on a switch that
    // was not prepared (`prepareUserSwitch`): it starts now, and the close below waits for it.
    if (previous) void DBManager.announceUserSwitch();
    DBManager._userId = key;
    const opened = new LocalDatabase(DBManager.dbName(key), previous ? previous.close() : Promise.resolve());
    const collections = {} as Record<TableName, Collection<any>>;
    for (const table of Object.values(Tables)) collections[table] = opened.database.get(table);
    DBManager._open = opened;
    DBManager._instance = opened.database;
    DBManager._collections = collections;
    return opened.database;
  }

  private static readonly userSwitchListeners = new Set<UserSwitchListener>();

  /**
   * Calls `listener` before another user's database replaces the open one: the listener stores
   * what it holds of the leaving user's work and lets go of it. The switch `useInitDatabase`
   * makes waits for the promise it returns.
   */
  static onBeforeUserSwitch(listener: UserSwitchListener): () => void {
    DBManager.userSwitchListeners.add(listener);
    return () => DBManager.userSwitchListeners.delete(listener);
  }

  /**
   * Settles once everything that holds work of the open database's user has stored it there and
   * let go of it, and the database has written it to storage. Never rejects: a failure to store
   * has been told by whoever met it.
   */
  static async prepareUserSwitch(): Promise<void> {
    await DBManager.announceUserSwitch();
    await DBManager.flush().catch(() => undefined);
  }

  /** Calls every listener now, so their writes are queued on the open database; settles with them. */
  private static announceUserSwitch(): Promise<unknown> {
    return Promise.allSettled([...DBManager.userSwitchListeners].map(async (listener) => listener()));
  }

  /** Runs `work` on the open database and keeps that database open until it settles. */
  static keepOpenWhile<T>(work: (database: Database) => Promise<T>): Promise<T> {
    const open = DBManager._open;
    if (!open) return Promise.reject(new Error('Database not initialized. Call DBManager.init(userId) first.'));
    return open.keepOpenWhile(work(open.database));
  }

  /** Writes the open database to storage now, after the writes already queued. */
  static flush(): Promise<void> {
    return DBManager._open ? DBManager._open.flush() : Promise.resolve();
  }

  static get database(): Database {
    if (!DBManager._instance) throw new Error('Database not initialized. Call DBManager.init(userId) first.');
    return DBManager._instance;
  }

  static get collections(): Record<TableName, Collection<any>> {
    if (!DBManager._collections) throw new Error('Collections not initialized. Call DBManager.init(userId) first.');
    return DBManager._collections;
  }

  static get book(): Collection<BookModel> {
    return DBManager.collections.t_book;
  }
  static get volume(): Collection<VolumeModel> {
    return DBManager.collections.t_volume;
  }
  static get chapter(): Collection<ChapterModel> {
    return DBManager.collections.t_chapter;
  }
  static get content(): Collection<ContentModel> {
    return DBManager.collections.t_content;
  }
  static get outline(): Collection<OutlineModel> {
    return DBManager.collections.t_outline;
  }
  static get setup(): Collection<SetupModel> {
    return DBManager.collections.t_setup;
  }
  static get statistics(): Collection<StatisticsModel> {
    return DBManager.collections.t_statistics;
  }
  static get backup(): Collection<BackupModel> {
    return DBManager.collections.t_backup;
  }
  static get sensitiveWords(): Collection<SensitiveWordModel> {
    return DBManager.collections.t_sensitive_words;
  }
  static get preference(): Collection<PreferenceModel> {
    return DBManager.collections.t_preference;
  }
  static get note(): Collection<NoteModel> {
    return DBManager.collections.t_note;
  }
}

// The host asks the page to save before it closes, restarts or updates.
BeforeExit.register(() => DBManager.flush());

/**
 * The database of that user, opened again only when the user changes, and only once the open
 * one's users have stored their work in it and let go of it (`prepareUserSwitch`): a chapter left
 * open across a logout would belong to no database the page still writes.
 */
export function useInitDatabase(userId?: string | null): Database {
  const wanted = userKey(userId);
  const [user, setUser] = useState(wanted);
  useEffect(() => {
    if (wanted === user) return;
    let stillWanted = true;
    void DBManager.prepareUserSwitch().then(() => stillWanted && setUser(wanted));
    return () => {
      stillWanted = false;
    };
  }, [wanted, user]);
  return useMemo(() => DBManager.init(user), [user]);
}
