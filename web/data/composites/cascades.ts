// Trash, restore and permanent-delete cascades. Each step is one write of its own, run after
// the previous has finished; a failed step leaves the earlier ones done, and running the
// cascade again finishes it, because every step takes the rows not yet in their target state.
import { RecordStatus } from '../enums';
import { BackupRepository } from '../repositories/backupRepository';
import { ChapterRepository } from '../repositories/chapterRepository';
import { ContentRepository } from '../repositories/contentRepository';
import { ids } from '../repositories/conventions';
import { OutlineRepository } from '../repositories/outlineRepository';
import { SetupRepository } from '../repositories/setupRepository';
import { VolumeRepository } from '../repositories/volumeRepository';
import { BookRepository } from '../repositories/bookRepository';

/** Removes the chapters' backups, marks their content rows and then the chapters `Delete`. */
async function deleteChapters(chapterIds: string[]): Promise<void> {
  await BackupRepository.deleteBackupsByRecordIds(chapterIds);
  await ContentRepository.deleteContentsByIds(chapterIds);
  await ChapterRepository.deleteChaptersByIds(chapterIds);
}

/** Marks the total settings under the categories and their total attributes `Delete`, attributes first. */
async function deleteSettingsOf(categoryIds: string[]): Promise<void> {
  const settingIds = ids(await SetupRepository.findTotalSetupsByParentIds(categoryIds));
  const attributeIds = ids(await SetupRepository.findTotalSetupsByParentIds(settingIds));
  await SetupRepository.deleteSetupsByIds(attributeIds);
  await SetupRepository.deleteSetupsByIds(settingIds);
}

export async function deleteBookAndChildren(bookId: string): Promise<void> {
  const volumeIds = ids(await VolumeRepository.findTotalVolumesByParentId(bookId));
  await deleteChapters(ids(await ChapterRepository.findTotalChaptersByParentIds(volumeIds)));
  await VolumeRepository.deleteVolumesByIds(volumeIds);

  const outlineIds = ids(await OutlineRepository.findTotalOutlinesByParentId(bookId));
  await ContentRepository.deleteContentsByIds(outlineIds);
  await OutlineRepository.deleteOutlinesByIds(outlineIds);

  const categoryIds = ids(await SetupRepository.findTotalSetupsByParentIds([bookId]));
  await deleteSettingsOf(categoryIds);
  await SetupRepository.deleteSetupsByIds(categoryIds);

  await BookRepository.deleteBookById(bookId);
}

/**
 * A volume in the trash goes with all its chapters. A live volume shows in the chapter trash
 * only because some of its chapters are trashed: then only those go, and the volume and its
 * live chapters stay.
 */
export async function deleteVolumeAndChildren(volumeId: string): Promise<void> {
  const volume = await VolumeRepository.findVolumeById(volumeId);
  if (volume.status === RecordStatus.Normal) {
    await deleteChapters(ids(await ChapterRepository.findTrashChaptersByParentId(volumeId)));
    return;
  }
  await deleteChapters(ids(await ChapterRepository.findTotalChaptersByParentIds([volumeId])));
  await VolumeRepository.deleteVolumeById(volumeId);
}

export async function deleteChapterAndContent(chapterId: string): Promise<void> {
  await BackupRepository.deleteBackupsByRecordId(chapterId);
  await ContentRepository.deleteContentById(chapterId);
  await ChapterRepository.deleteChapterById(chapterId);
}

export async function deleteOutlineAndContent(outlineId: string): Promise<void> {
  await ContentRepository.deleteContentById(outlineId);
  await OutlineRepository.deleteOutlineById(outlineId);
}

/** Like a volume: a live category deletes only its trashed settings (with their attributes) and stays. */
export async function deleteSetupCategoryAndChildren(categoryId: string): Promise<void> {
  const category = await SetupRepository.findSetupById(categoryId);
  if (category.status === RecordStatus.Normal) {
    const settingIds = ids(await SetupRepository.findTrashSetupsByParentId(categoryId));
    await SetupRepository.deleteSetupsByIds(ids(await SetupRepository.findTotalSetupsByParentIds(settingIds)));
    await SetupRepository.deleteSetupsByIds(settingIds);
    return;
  }
  await deleteSettingsOf([categoryId]);
  await SetupRepository.deleteSetupById(categoryId);
}

export async function deleteSetupAndAttributes(settingId: string): Promise<void> {
  await SetupRepository.deleteSetupsByIds(ids(await SetupRepository.findTotalSetupsByParentIds([settingId])));
  await SetupRepository.deleteSetupById(settingId);
}

export async function trashVolumeAndChapters(volumeId: string): Promise<void> {
  await ChapterRepository.trashChaptersByParentId(volumeId);
  await VolumeRepository.trashVolumeById(volumeId);
}

export async function recoverVolumeAndChapters(volumeId: string): Promise<void> {
  await VolumeRepository.recoverVolumeById(volumeId);
  await ChapterRepository.recoverChaptersByParentId(volumeId);
}

export async function recoverChapterAndVolume(chapterId: string): Promise<void> {
  await VolumeRepository.recoverVolumeById(await ChapterRepository.findChapterParentIdById(chapterId));
  await ChapterRepository.recoverChapterById(chapterId);
}

/** The chapters of a listed volume change only when they are listed themselves. */
export async function trashChaptersAndVolumesByIds(recordIds: readonly string[]): Promise<void> {
  await ChapterRepository.trashChaptersByIds(recordIds);
  await VolumeRepository.trashVolumesByIds(recordIds);
}

export async function trashSetupCategoryAndSetups(categoryId: string): Promise<void> {
  await SetupRepository.trashSetupsByParentId(categoryId);
  await SetupRepository.trashSetupById(categoryId);
}

export async function recoverSetupCategoryAndSetups(categoryId: string): Promise<void> {
  await SetupRepository.recoverSetupById(categoryId);
  await SetupRepository.recoverSetupsByParentId(categoryId);
}

export async function recoverSetupAndCategory(settingId: string): Promise<void> {
  const setting = await SetupRepository.findSetupById(settingId);
  await SetupRepository.recoverSetupById(setting.parentId);
  await SetupRepository.recoverSetupById(settingId);
}

// The single-row changes the dialogs call for the other cases, handed on unchanged.
export const { trashBookById, recoverBookById } = BookRepository;
export const { trashChapterById } = ChapterRepository;
export const { trashOutlineById, recoverOutlineById } = OutlineRepository;
export const { trashSetupById, deleteSetupById } = SetupRepository;
