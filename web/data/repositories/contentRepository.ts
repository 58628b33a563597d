// Chapter texts: one `t_content` row per chapter, whose id is the chapter's id.
import { Q, type Database } from '@nozbe/watermelondb';
import { useEffect } from 'react';
import { changedEnoughForBackup } from '../changeSize';
import { DBManager } from '../dbManager';
import { RecordStatus } from '../enums';
import type { ContentModel } from '../models';
import { Tables } from '../schema';
import { findLastBackupOn, saveBackupOn } from './backupRepository';
import { findByIds, findSafelyById, setStatus, withIds, write } from './conventions';
import { firstCopy, isAbsent, useObserved } from './observe';

export interface SaveContentArgs {
  id: string;
  content: string | null | undefined;
  /** Called with the database once the text is stored there, not waited for. */
  onUpdate?: (database: Database) => unknown;
}

/** The stored row of `id`, or undefined. */
async function findContentOn(database: Database, id: string): Promise<ContentModel | undefined> {
  const [row] = await findSafelyById(database.get<ContentModel>(Tables.content), id);
  return row;
}

/**
 * Saves a chapter's text when it differs from the stored one, then takes a backup when the
 * chapter has none or the text moved far enough from the newest. Up to three writes in this
 * order: the text, whatever `onUpdate` queues, the backup. All of them go to the database that
 * was open when the save began, even if the user changes meanwhile.
 */
function saveContent(args: SaveContentArgs): Promise<void> {
  return DBManager.keepOpenWhile((database) => saveContentOn(database, args));
}

async function saveContentOn(database: Database, { id, content, onUpdate }: SaveContentArgs): Promise<void> {
  const text = content ?? null;
  const wrote = await database.write(async () => {
    const row = await findContentOn(database, id);
    if (row) {
      if (row.content === text) return false;
      await row.update((r) => {
        r.content = text;
      });
    } else {
      await database.get<ContentModel>(Tables.content).create((r) => {
        r._raw.id = id;
        r.content = text;
        r.status = RecordStatus.Normal;
      });
    }
    return true;
  }, 'saveContent');
  if (!wrote) return;
  // Called now, so that a write it requests is queued before the backup's.
  try {
    Promise.resolve(onUpdate?.(database)).catch(() => undefined);
  } catch {
    // the callback's failure is its own; the text is stored
  }
  const [newest] = await findLastBackupOn(database, id);
  if (!newest || changedEnoughForBackup(text, newest.content)) await saveBackupOn(database, id, text);
}

export const ContentRepository = {
  /** Never rejects: undefined for a missing row or when no database is open. */
  findContentById: async (id: string): Promise<ContentModel | undefined> => {
    try {
      return await DBManager.content.find(id);
    } catch {
      return undefined;
    }
  },
  findContentSafelyById: (id: string) => findSafelyById(DBManager.content, id),
  findContentsByIds: (ids: readonly string[]) => findByIds(DBManager.content, ids),

  saveContent,
  /** A missing row is nothing to do. */
  deleteContentById: (id: string) => write(async () => setStatus(await findSafelyById(DBManager.content, id), RecordStatus.Delete)),
  deleteContentsByIds: (ids: readonly string[]) =>
    write(async () => setStatus(await findByIds(DBManager.content, ids), RecordStatus.Delete)),

  /**
   * Calls `onPulled` with the chapter's text whenever a sync pull changes it, starting from
   * `stored`, the text the caller knows; returns the unsubscriber. A pull leaves a row "synced",
   * while a save here leaves it "created" or "updated" until it is pushed, and the push that
   * marks it synced does not change its text.
   */
  observePulledContentById: (id: string, stored: string | null, onPulled: (content: string | null) => void): (() => void) => {
    let known = stored;
    const subscription = DBManager.content.changes.subscribe((changes) => {
      for (const { record, type } of changes) {
        if (record.id !== id || type === 'destroyed' || record.content === known) continue;
        known = record.content;
        if (record._raw._status === 'synced') onPulled(known);
      }
    });
    return () => subscription.unsubscribe();
  },

  /** Observing a chapter that has no content row yet creates one with the empty text. */
  useContentById: (id: string | undefined | null) => {
    const rows = useObserved(
      Tables.content,
      isAbsent(id) ? null : () => DBManager.content.query(withIds([id]), Q.take(1)),
      [id],
      (records) => records,
    );
    const missing = !isAbsent(id) && rows !== undefined && rows.length === 0;
    useEffect(() => {
      if (missing) saveContent({ id, content: '' }).catch(() => undefined);
    }, [missing, id]);
    return rows && firstCopy(rows);
  },
};
