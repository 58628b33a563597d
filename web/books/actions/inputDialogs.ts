// The name dialogs (creating and renaming books, volumes, chapters and setups), the longer-text and
// choice dialogs, and releasing a volume. A dialog that needs a stored record reads it first and
// opens nothing when the read fails; what the user submits is written through the repositories.
// Name dialogs pass the login gate of the router.
import { ChapterRepository, SetupRepository, trashVolumeAndChapters, VolumeRepository } from '../../data';
import { Toast } from '../../design';
import type { ChooseListParams, InputContentParams } from '../../shell/dialogs/dialogParams';
import { FailureTexts, runReported } from '../../shell/dialogs/reported';
import { Router } from '../../shell/router';
import { BookService } from '../BookService';

interface NameDialog {
  title: string;
  buttonText: string;
  placeholder: string;
  defaultValue: string;
  /** Receives the text as typed; the repositories trim it and name a blank "未命名". */
  onSuccess: (text: string) => unknown;
}

/** Opens the name dialog; the dialog has closed when the write runs, so a failure is told in a toast. */
function openName({ onSuccess, ...dialog }: NameDialog): void {
  Router.openInputName({
    ...dialog,
    onSuccess: (text: string) => void runReported(async () => onSuccess(text), FailureTexts.save),
  });
}

/** Reads what the dialog shows, then opens it; a failed read opens nothing. */
async function openNameAfter<T>(read: Promise<T>, dialog: (value: T) => NameDialog): Promise<void> {
  let value: T;
  try {
    value = await read;
  } catch {
    return;
  }
  openName(dialog(value));
}

const setupDialog = (title: string, placeholder: string, defaultValue: string, onSuccess: (text: string) => unknown) =>
  openName({ title, buttonText: '确定', placeholder, defaultValue, onSuccess });

/** Moves the volume's chapters into another volume of its book chosen by the user, then trashes it. */
async function showReleaseVolume(volumeId: string): Promise<void> {
  let others;
  try {
    const volume = await VolumeRepository.findVolumeById(volumeId);
    others = (await VolumeRepository.findVolumesByParentId(volume.parentId)).filter((row) => row.id !== volumeId);
  } catch {
    return;
  }
  if (others.length === 0) {
    Toast.warning('当前仅有一个卷，不可释放！');
    return;
  }
  Router.openChooseList({
    title: '释放卷',
    data: others.map((row) => row.name),
    onSelectedIndex: (index: number) => {
      void runReported(
        () => ChapterRepository.updateChaptersParentIdByParentId(volumeId, others[index].id).then(() => trashVolumeAndChapters(volumeId)),
        FailureTexts.move,
      );
    },
  });
}

export const InputDialogs = {
  showCreateBook: () =>
    openName({
      title: '新建书籍',
      buttonText: '创建书籍',
      placeholder: '请输入书籍名称',
      defaultValue: '',
      onSuccess: (text) => BookService.createNewBook(text),
    }),
  showCreateVolume: (bookId: string) =>
    openNameAfter(VolumeRepository.findNextVolumeNameByParentId(bookId), (proposed) => ({
      title: '新建卷',
      buttonText: '创建卷',
      placeholder: '请输入卷名称',
      defaultValue: proposed ?? '第一卷',
      onSuccess: (text) => VolumeRepository.saveVolume({ name: text, parentId: bookId }),
    })),
  showCreateChapter: (volumeId: string, created?: (chapterId: string) => void) =>
    openNameAfter(ChapterRepository.findNextChapterNameByParentId(volumeId), (proposed) => ({
      title: '新建章节',
      buttonText: '创建章节',
      placeholder: '请输入章节名称',
      defaultValue: proposed ?? '第一章',
      onSuccess: async (text) => {
        const chapterId = await ChapterRepository.saveChapter({ name: text, parentId: volumeId });
        created?.(chapterId);
      },
    })),
  showRenameVolume: (volumeId: string) =>
    openNameAfter(VolumeRepository.findVolumeById(volumeId), (volume) => ({
      title: '重命名',
      buttonText: '确定',
      placeholder: '请输入卷名称',
      defaultValue: volume.name,
      onSuccess: (text) => VolumeRepository.updateVolume({ id: volumeId, name: text }),
    })),
  showRenameChapter: (chapterId: string) =>
    openNameAfter(ChapterRepository.findChapterById(chapterId), (chapter) => ({
      title: '重命名',
      buttonText: '确定',
      placeholder: '请输入章节名称',
      defaultValue: chapter.name,
      onSuccess: (text) => ChapterRepository.updateChapter({ id: chapterId, name: text }),
    })),
  showCreateSetupCategory: (bookId: string) =>
    setupDialog('新建设定分类', '请输入设定分类名称', '新设定分类', (text) =>
      SetupRepository.saveSetup({ parentId: bookId, name: text }),
    ),
  showModifySetupCategoryName: ({ id, name }: { id: string; name: string }) =>
    setupDialog('修改设定分类名称', '请输入设定分类名称', name, (text) => SetupRepository.updateSetup({ id, name: text })),
  showCreateSetup: (categoryId: string) =>
    setupDialog('新建设定', '请输入设定名称', '新设定', (text) => SetupRepository.saveSetup({ parentId: categoryId, name: text })),
  showModifySetupName: ({ name, onSuccess }: { name: string; onSuccess: (text: string) => unknown }) =>
    setupDialog('修改设定名称', '请输入设定名称', name, onSuccess),
  showCreateSetupAttribute: ({ setupId }: { setupId: string }) =>
    setupDialog('新建属性', '请输入属性名称', '新属性', (text) => SetupRepository.saveSetup({ parentId: setupId, name: text })),
  showModifySetupAttributeName: ({ id, name }: { id: string; name: string }) =>
    setupDialog('修改属性名称', '请输入属性名称', name, (text) => SetupRepository.updateSetup({ id, name: text })),
  showInputContent: (params: InputContentParams) => Router.openInputContent(params),
  showChooseList: (params: ChooseListParams) => Router.openChooseList(params),
  showReleaseVolume,
};
