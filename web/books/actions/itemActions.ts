// The actions that the action sheets and the right-click menus share beyond a plain call: those
// that read a parent or a name first, and the writes they start directly. Each returns the press
// handler; it runs after the sheet or menu has closed.
import { ChapterRepository, OutlineRepository, SetupRepository, trashOutlineById, VolumeRepository } from '../../data';
import { afterRead, FailureTexts, runReported } from '../../shell/dialogs/reported';
import { Router } from '../../shell/router';
import { InputDialogs } from './inputDialogs';

type Callback = () => void;

export const ItemActions = {
  /** A restore from a trash list; `then` runs once it has worked. */
  recover: (operation: () => Promise<unknown>, then?: Callback) => () => void runReported(operation, FailureTexts.recover, then),
  /** The outline goes to the trash without asking: it can be restored from there. */
  trashOutline: (outlineId: string) => () => void runReported(() => trashOutlineById(outlineId), FailureTexts.trash),
  editOutline: (outlineId: string) =>
    afterRead(
      () => OutlineRepository.findOutlineById(outlineId),
      (outline) => Router.openOutlineDetail({ bookId: outline.parentId, outlineId }),
    ),
  createVolumeBeside: (volumeId: string) =>
    afterRead(() => VolumeRepository.findVolumeParentIdById(volumeId), (bookId) => void InputDialogs.showCreateVolume(bookId)),
  sortVolumesOf: (volumeId: string) =>
    afterRead(() => VolumeRepository.findVolumeParentIdById(volumeId), (bookId) => Router.openVolumeSort({ bookId })),
  sortChaptersBeside: (chapterId: string) =>
    afterRead(() => ChapterRepository.findChapterParentIdById(chapterId), (volumeId) => Router.openChapterSort({ volumeId })),
  renameSetupCategory: (categoryId: string) =>
    afterRead(
      () => SetupRepository.findSetupById(categoryId),
      (category) => InputDialogs.showModifySetupCategoryName({ id: categoryId, name: category.name }),
    ),
  renameSetup: (setupId: string) =>
    afterRead(
      () => SetupRepository.findSetupById(setupId),
      (setup) =>
        InputDialogs.showModifySetupName({ name: setup.name, onSuccess: (name) => SetupRepository.updateSetup({ id: setupId, name }) }),
    ),
  sortSetupsBeside: (setupId: string) =>
    afterRead(
      () => SetupRepository.findSetupById(setupId),
      (setup) => Router.openSetupSort({ parentId: setup.parentId, title: '设定排序' }),
    ),
};
