// The desktop right-click menus: the actions of the action sheets as text menus, shown at the
// pointer at once. Nothing is read before a menu opens; an item that needs a parent reads it when
// pressed, after the menu has closed, and a failed read opens nothing.
import {
  recoverBookById,
  recoverChapterAndVolume,
  recoverOutlineById,
  recoverSetupAndCategory,
  recoverSetupCategoryAndSetups,
  recoverVolumeAndChapters,
} from '../../data';
import { MenuController } from '../../design';
import { Alerts } from '../../shell/dialogs/alerts';
import { Router } from '../../shell/router';
import { BookService } from '../BookService';
import { InputDialogs } from './inputDialogs';
import { ItemActions } from './itemActions';

/** A pointer position in page pixels. */
type MenuAnchor = { x: number; y: number };

function showBookMenu(point: MenuAnchor, bookId?: string): void {
  if (bookId === undefined) {
    MenuController.show(point, [
      [
        { title: '新建书籍', onPress: InputDialogs.showCreateBook },
        { title: '书籍排序', onPress: Router.openBookSort },
        { title: '导入书籍', onPress: BookService.importBook },
        { title: '书籍回收站', onPress: Router.openBookTrash },
      ],
    ]);
    return;
  }
  MenuController.show(point, [
    [
      { title: '书籍信息', onPress: () => Router.openBookInfo({ bookId }) },
      { title: '书籍预览', onPress: () => void BookService.previewBook(bookId) },
    ],
    [
      { title: '书籍排序', onPress: Router.openBookSort },
      { title: '导出书籍', onPress: () => void BookService.exportBook(bookId) },
      { title: '章节回收站', onPress: () => Router.openChapterTrash({ bookId }) },
    ],
    [{ title: '删除书籍', danger: true, onPress: () => Alerts.showTrashBook(bookId) }],
  ]);
}

/** A restore and a permanent deletion: the menu of an item in a trash list. */
function trashMenu(point: MenuAnchor, recoverTitle: string, recover: () => Promise<unknown>, deleteTitle: string, destroy: () => void): void {
  MenuController.show(point, [
    [
      { title: recoverTitle, onPress: ItemActions.recover(recover) },
      { title: deleteTitle, danger: true, onPress: destroy },
    ],
  ]);
}

const showTrashBookMenu = (point: MenuAnchor, bookId: string) =>
  trashMenu(point, '恢复书籍', () => recoverBookById(bookId), '永久删除', () => Alerts.showDeleteBook(bookId));

function showVolumeMenu(point: MenuAnchor, volumeId: string): void {
  MenuController.show(point, [
    [
      { title: '新建卷', onPress: ItemActions.createVolumeBeside(volumeId) },
      { title: '新建章节', onPress: () => void InputDialogs.showCreateChapter(volumeId) },
      { title: '章节排序', onPress: () => Router.openChapterSort({ volumeId }) },
    ],
    [
      { title: '重命名', onPress: () => void InputDialogs.showRenameVolume(volumeId) },
      { title: '卷排序', onPress: ItemActions.sortVolumesOf(volumeId) },
    ],
    [
      { title: '释放本卷', onPress: () => void InputDialogs.showReleaseVolume(volumeId) },
      { title: '删除本卷', danger: true, onPress: () => Alerts.showTrashVolume(volumeId) },
    ],
  ]);
}

function showChapterMenu(point: MenuAnchor, chapterId: string): void {
  MenuController.show(point, [
    [
      { title: '重命名', onPress: () => void InputDialogs.showRenameChapter(chapterId) },
      { title: '导出本章', onPress: () => void BookService.exportChapter(chapterId) },
    ],
    [
      {
        title: '章节排序',
        onPress: ItemActions.sortChaptersBeside(chapterId),
      },
      { title: '章节预览', onPress: () => Router.openChapterPreview({ chapterId }) },
    ],
    [{ title: '删除本章', danger: true, onPress: () => Alerts.showTrashChapter(chapterId) }],
  ]);
}

const showTrashVolumeMenu = (point: MenuAnchor, volumeId: string) =>
  trashMenu(point, '恢复全部', () => recoverVolumeAndChapters(volumeId), '永久删除', () => Alerts.showDeleteVolume(volumeId));

const showTrashChapterMenu = (point: MenuAnchor, chapterId: string) =>
  trashMenu(point, '恢复章节', () => recoverChapterAndVolume(chapterId), '永久删除', () => Alerts.showDeleteChapter(chapterId));

function showOutlineItemMenu(point: MenuAnchor, outlineId: string): void {
  MenuController.show(point, [
    [
      { title: '编辑大纲', onPress: ItemActions.editOutline(outlineId) },
      { title: '删除大纲', danger: true, onPress: ItemActions.trashOutline(outlineId) },
    ],
  ]);
}

const showTrashOutlineMenu = (point: MenuAnchor, outlineId: string) =>
  trashMenu(point, '恢复大纲', () => recoverOutlineById(outlineId), '永久删除', () => Alerts.showDeleteOutline(outlineId));

function showSetupCategoryItemMenu(point: MenuAnchor, categoryId: string): void {
  MenuController.show(point, [
    [{ title: '重命名', onPress: ItemActions.renameSetupCategory(categoryId) }],
    [
      { title: '新建设定', onPress: () => InputDialogs.showCreateSetup(categoryId) },
      { title: '设定排序', onPress: () => Router.openSetupSort({ parentId: categoryId, title: '设定排序' }) },
    ],
    [{ title: '删除分类', danger: true, onPress: () => Alerts.showTrashSetupCategory(categoryId) }],
  ]);
}

function showSetupItemMenu(point: MenuAnchor, setupId: string): void {
  MenuController.show(point, [
    [{ title: '重命名', onPress: ItemActions.renameSetup(setupId) }],
    [{ title: '设定排序', onPress: ItemActions.sortSetupsBeside(setupId) }],
    [{ title: '删除设定', danger: true, onPress: () => Alerts.showTrashSetup(setupId) }],
  ]);
}

const showTrashSetupCategoryItemMenu = (point: MenuAnchor, categoryId: string) =>
  trashMenu(
    point,
    '恢复全部',
    () => recoverSetupCategoryAndSetups(categoryId),
    '删除分类',
    () => Alerts.showDeleteSetupCategory(categoryId),
  );

const showTrashSetupItemMenu = (point: MenuAnchor, setupId: string) =>
  trashMenu(point, '恢复设定', () => recoverSetupAndCategory(setupId), '删除设定', () => Alerts.showDeleteSetup(setupId));

export const ContextMenus = {
  showBookMenu,
  showTrashBookMenu,
  showVolumeMenu,
  showChapterMenu,
  showTrashVolumeMenu,
  showTrashChapterMenu,
  showOutlineItemMenu,
  showTrashOutlineMenu,
  showSetupCategoryItemMenu,
  showSetupItemMenu,
  showTrashSetupCategoryItemMenu,
  showTrashSetupItemMenu,
};
