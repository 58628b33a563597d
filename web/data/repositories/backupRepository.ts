// Local backups (snapshots) of chapter texts. They stay on this device: created already
// "synced" and removed physically, so the sync driver never sends them.
import { Q, type Database } from '@nozbe/watermelondb';
import { BACKUPS_KEPT } from '../changeSize';
import { DBManager } from '../dbManager';
import type { BackupModel } from '../models';
import { Tables } from '../schema';
import { write } from './conventions';
import { copyRecords, useObserved } from './observe';

const backupsQuery = (database: Database, recordIds: readonly string[]) =>
  database.get<BackupModel>(Tables.backup).query(Q.where('record_id', Q.oneOf([...recordIds])));

/**
 * Newest first by `created_at`; of two backups stamped alike, the one stored later is newer.
 * The store returns rows in the order they were stored.
 */
function newestFirst(backups: BackupModel[]): BackupModel[] {
  return backups
    .map((backup, stored) => ({ backup, stored }))
    .sort((a, b) => b.backup.createdAt.getTime() - a.backup.createdAt.getTime() || b.stored - a.stored)
    .map(({ backup }) => backup);
}

async function destroy(database: Database, backups: BackupModel[]): Promise<void> {
  if (backups.length > 0) await database.batch(backups.map((backup) => backup.prepareDestroyPermanently()));
}

/** Stores a backup on `database` and keeps the chapter's BACKUPS_KEPT newest, the new one always among them. */
export function saveBackupOn(database: Database, recordId: string, content: string | null): Promise<string> {
  return database.write(async () => {
    const older = newestFirst(await backupsQuery(database, [recordId]).fetch());
    const backup = await database.get<BackupModel>(Tables.backup).create((row) => {
      row.recordId = recordId;
      row.content = content;
      row._raw._status = 'synced';
    });
    // Pruned by position, not by time: a clock set back must not make the new backup the oldest.
    await destroy(database, older.slice(BACKUPS_KEPT - 1));
    return backup.id;
  }, 'saveBackupAndCleanup');
}

export async function findLastBackupOn(database: Database, recordId: string): Promise<BackupModel[]> {
  return newestFirst(await backupsQuery(database, [recordId]).fetch()).slice(0, 1);
}

export const BackupRepository = {
  findBackupsByRecordId: async (recordId: string) => newestFirst(await backupsQuery(DBManager.database, [recordId]).fetch()),
  findBackupsByRecordIds: async (recordIds: readonly string[]) =>
    newestFirst(await backupsQuery(DBManager.database, recordIds).fetch()),
  findLastBackupByRecordId: (recordId: string) => findLastBackupOn(DBManager.database, recordId),
  findBackupsToCleanupByRecordId: async (recordId: string, keep: number) =>
    newestFirst(await backupsQuery(DBManager.database, [recordId]).fetch()).slice(keep),

  saveBackupAndCleanup: ({ recordId, content }: { recordId: string; content: string | null | undefined }) =>
    saveBackupOn(DBManager.database, recordId, content ?? null),
  deleteBackupsByRecordId: (recordId: string) =>
    write(async () => destroy(DBManager.database, await backupsQuery(DBManager.database, [recordId]).fetch())),
  deleteBackupsByRecordIds: (recordIds: readonly string[]) =>
    write(async () => destroy(DBManager.database, await backupsQuery(DBManager.database, recordIds).fetch())),

  useBackupsByRecordId: (recordId: string) =>
    useObserved(Tables.backup, () => backupsQuery(DBManager.database, [recordId]), [recordId], (backups) =>
      copyRecords(newestFirst(backups)),
    ),
};
