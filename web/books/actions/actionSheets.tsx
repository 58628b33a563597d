// The action sheets: bottom sheets of large icon buttons opened from a "more" button, offering the
// actions on a book, volume, chapter, outline, setup or trashed item, or on the open chapter. A
// sheet that shows stored data reads it first and opens only once the read has answered; a failed
// read opens nothing. Every item runs after the sheet has closed.
import { StyleSheet } from 'react-native';
import {
  BookRepository,
  ChapterRepository,
  ContentRepository,
  findBookIdByChapterId,
  findBookWordCount,
  recoverBookById,
  recoverChapterAndVolume,
  recoverOutlineById,
  recoverSetupAndCategory,
  recoverSetupCategoryAndSetups,
  recoverVolumeAndChapters,
  SetupRepository,
  VolumeRepository,
} from '../../data';
import { Toast, UiKit } from '../../design';
import { setClipboardText } from '../../shell/clipboard';
import type { ActionSheetItem } from '../../shell/dialogs/actionSheetItem';
import { Alerts } from '../../shell/dialogs/alerts';
import { afterRead } from '../../shell/dialogs/reported';
import { ShareSheets } from '../../shell/dialogs/shareSheet';
import { EventBus } from '../../shell/eventBus';
import { Files } from '../../shell/files';
import { Router } from '../../shell/router';
import { BookService } from '../BookService';
import { InputDialogs } from './inputDialogs';
import { ItemActions } from './itemActions';
import { chapterShareFileName } from './shareFileName';

type Callback = () => void;

const sheet = (items: ActionSheetItem[]) => Router.openMoreAction({ items: [items] });

/** Closes the open sheet, then runs `then`: a press on a sheet's header or footer. */
const closeSheetThen = (then: Callback) => () => Router.goBackSafely(then);

async function openBookShelfMoreAction(): Promise<void> {
  const count = await BookRepository.findBooksCount();
  const items: ActionSheetItem[] = [{ icon: 'quarn-book-create', text: '新建书籍', onPress: InputDialogs.showCreateBook }];
  if (count > 1) items.push({ icon: 'quarn-book-sort', text: '书籍排序', onPress: Router.openBookSort });
  items.push(
    { icon: 'quarn-book-import', text: '导入书籍', onPress: () => Router.openVerifyLogin(BookService.importBook) },
    { icon: 'quarn-book-recycle-bin', text: '书籍回收站', onPress: Router.openBookTrash },
  );
  sheet(items);
}

async function openBookInfoMoreAction(bookId: string): Promise<void> {
  const [book, count] = await Promise.all([BookRepository.findBookById(bookId), findBookWordCount(bookId)]);
  Router.openMoreAction({
    header: (
      <UiKit.SheetHeaderCard
        icon="quarn-book-fill"
        name={book.name}
        count={count}
        onPress={closeSheetThen(() => Router.openBookInfo({ bookId }))}
      />
    ),
    items: [
      [
        { icon: 'book_preview', text: '书籍预览', onPress: () => void BookService.previewBook(bookId) },
        { icon: 'book_export', text: '导出书籍', onPress: () => void BookService.exportBook(bookId) },
        { icon: 'chapter_recycle_bin', text: '章节回收站', onPress: () => Router.openChapterTrash({ bookId }) },
        { icon: 'trash', text: '删除书籍', danger: true, onPress: () => Alerts.showTrashBook(bookId) },
      ],
    ],
  });
}

const openTrashBookMoreAction = (bookId: string) =>
  sheet([
    { icon: 'quarn-book-recover', text: '恢复书籍', onPress: ItemActions.recover(() => recoverBookById(bookId)) },
    { icon: 'trash', text: '永久删除', danger: true, onPress: () => Alerts.showDeleteBook(bookId) },
  ]);

function openBookChapterMoreAction(bookId: string): void {
  const reverse = BookService.isBookChapterReverse();
  const colors = UiKit.runtimeTheme.colors;
  sheet([
    { icon: 'volume_create', text: '新建卷', onPress: () => void InputDialogs.showCreateVolume(bookId) },
    { icon: 'volume_sort', text: '卷排序', onPress: () => Router.openVolumeSort({ bookId }) },
    { icon: 'chapter_recycle_bin', text: '章节回收站', onPress: () => Router.openChapterTrash({ bookId }) },
    { icon: 'chapter_batch', text: '批量操作', onPress: () => Router.openBatchOperation({ bookId }) },
    {
      icon: 'chapter_order',
      text: '倒序排列',
      // The colour tells the order at the moment the sheet opened; the press toggles it.
      iconColor: reverse ? colors.semantic.brand : colors.text.primary,
      onPress: BookService.toggleIsBookChapterReverse,
    },
  ]);
}

const openVolumeMoreAction = (volumeId: string) =>
  sheet([
    { icon: 'chapter_create', text: '新建章节', onPress: () => void InputDialogs.showCreateChapter(volumeId) },
    { icon: 'chapter_sort', text: '章节排序', onPress: () => Router.openChapterSort({ volumeId }) },
    { icon: 'volume_edit', text: '重命名', onPress: () => void InputDialogs.showRenameVolume(volumeId) },
    { icon: 'volume_release', text: '释放卷', onPress: () => void InputDialogs.showReleaseVolume(volumeId) },
    {
      icon: 'volume_sort',
      text: '卷排序',
      onPress: ItemActions.sortVolumesOf(volumeId),
    },
    { icon: 'trash', text: '删除卷', danger: true, onPress: () => Alerts.showTrashVolume(volumeId) },
  ]);

const openChapterMoreAction = (chapterId: string) =>
  sheet([
    { icon: 'chapter_edit', text: '重命名', onPress: () => void InputDialogs.showRenameChapter(chapterId) },
    {
      icon: 'chapter_sort',
      text: '章节排序',
      onPress: ItemActions.sortChaptersBeside(chapterId),
    },
    { icon: 'chapter_preview', text: '章节预览', onPress: () => Router.openChapterPreview({ chapterId }) },
    { icon: 'chapter_export', text: '导出本章', onPress: () => void BookService.exportChapter(chapterId) },
    { icon: 'trash', text: '删除本章', danger: true, onPress: () => Alerts.showTrashChapter(chapterId) },
  ]);

const openTrashVolumeMoreAction = (volumeId: string) =>
  sheet([
    { icon: 'volume_recover', text: '恢复全部', onPress: ItemActions.recover(() => recoverVolumeAndChapters(volumeId)) },
    { icon: 'trash', text: '永久删除', danger: true, onPress: () => Alerts.showDeleteVolume(volumeId) },
  ]);

const openTrashChapterMoreAction = (chapterId: string, then?: Callback) =>
  sheet([
    { icon: 'chapter_recover', text: '恢复章节', onPress: ItemActions.recover(() => recoverChapterAndVolume(chapterId), then) },
    { icon: 'trash', text: '永久删除', danger: true, onPress: () => Alerts.showDeleteChapter(chapterId, then) },
  ]);

const openBookOutlineMoreAction = (bookId: string) =>
  sheet([
    { icon: 'outline_create', text: '新建大纲', onPress: () => Router.openOutlineDetail({ bookId }) },
    { icon: 'outline_sort', text: '大纲排序', onPress: () => Router.openOutlineSort({ bookId }) },
    { icon: 'outline_recycle_bin', text: '大纲回收站', onPress: () => Router.openOutlineTrash({ bookId }) },
  ]);

const openBookOutlineItemMoreAction = (outlineId: string) =>
  sheet([
    { icon: 'outline_edit', text: '编辑大纲', onPress: ItemActions.editOutline(outlineId) },
    { icon: 'trash', text: '删除大纲', danger: true, onPress: ItemActions.trashOutline(outlineId) },
  ]);

const openTrashOutlineMoreAction = (outlineId: string, then?: Callback) =>
  sheet([
    { icon: 'outline_recover', text: '恢复大纲', onPress: ItemActions.recover(() => recoverOutlineById(outlineId), then) },
    { icon: 'trash', text: '永久删除', danger: true, onPress: () => Alerts.showDeleteOutline(outlineId, then) },
  ]);

const openBookSetupCategoryMoreAction = (bookId: string) =>
  sheet([
    { icon: 'setup_category_create', text: '新建分类', onPress: () => InputDialogs.showCreateSetupCategory(bookId) },
    { icon: 'setup_category_sort', text: '分类排序', onPress: () => Router.openSetupSort({ parentId: bookId, title: '设定分类排序' }) },
    { icon: 'setup_recycle_bin', text: '设定回收站', onPress: () => Router.openSetupTrash({ bookId }) },
  ]);

const openSetupCategoryMoreAction = (categoryId: string) =>
  sheet([
    { icon: 'setup_category_edit', text: '重命名', onPress: ItemActions.renameSetupCategory(categoryId) },
    { icon: 'setup_create', text: '新建设定', onPress: () => InputDialogs.showCreateSetup(categoryId) },
    { icon: 'setup_sort', text: '设定排序', onPress: () => Router.openSetupSort({ parentId: categoryId, title: '设定排序' }) },
    { icon: 'trash', text: '删除分类', danger: true, onPress: () => Alerts.showTrashSetupCategory(categoryId) },
  ]);

const openSetupMoreAction = (setupId: string) =>
  sheet([
    { icon: 'setup_edit', text: '重命名', onPress: ItemActions.renameSetup(setupId) },
    { icon: 'setup_sort', text: '设定排序', onPress: ItemActions.sortSetupsBeside(setupId) },
    { icon: 'trash', text: '删除设定', danger: true, onPress: () => Alerts.showTrashSetup(setupId) },
  ]);

const openSetupAttributeMoreAction = (attributeId: string) => {
  const readAttribute = () => SetupRepository.findSetupById(attributeId);
  sheet([
    {
      icon: 'setup_attribute_edit',
      text: '重命名',
      onPress: afterRead(readAttribute, (attribute) => InputDialogs.showModifySetupAttributeName({ id: attributeId, name: attribute.name })),
    },
    {
      icon: 'setup_attribute_sort',
      text: '属性排序',
      onPress: afterRead(readAttribute, (attribute) => Router.openSetupAttributeSort({ parentId: attribute.parentId })),
    },
    { icon: 'trash', text: '删除属性', danger: true, onPress: () => Alerts.showDeleteSetupAttribute(attributeId) },
  ]);
};

const openTrashSetupCategoryMoreAction = (categoryId: string) =>
  sheet([
    { icon: 'setup_recover', text: '恢复全部', onPress: ItemActions.recover(() => recoverSetupCategoryAndSetups(categoryId)) },
    { icon: 'trash', text: '永久删除', danger: true, onPress: () => Alerts.showDeleteSetupCategory(categoryId) },
  ]);

const openTrashSetupMoreAction = (setupId: string, then?: Callback) =>
  sheet([
    { icon: 'setup_recover', text: '恢复设定', onPress: ItemActions.recover(() => recoverSetupAndCategory(setupId), then) },
    { icon: 'trash', text: '永久删除', danger: true, onPress: () => Alerts.showDeleteSetup(setupId, then) },
  ]);

async function copyToClipboard(read: () => Promise<string>): Promise<void> {
  await setClipboardText(await read());
  Toast.success('已复制到剪贴板！');
}

/** Creates a chapter in the current chapter's volume and opens it in the editor, ready for typing. */
const createChapterBeside = (chapterId: string) =>
  afterRead(
    () => ChapterRepository.findChapterParentIdById(chapterId),
    (volumeId) =>
      void InputDialogs.showCreateChapter(volumeId, (created) =>
        void findBookIdByChapterId(chapterId).then((bookId) => Router.openEditor({ bookId, chapterId: created }, { takeFocus: true }), () => {}),
      ),
  );

function importTextIntoEditor(): void {
  Files.importTextFile()
    .then((text) => EventBus.emit('resetText', text))
    // A refused choice has already been said by the file service.
    .catch(() => {});
}

/** The chapter as an image, saved under its volume's and its own name; opens once both are read. */
async function openShareChapterAction(chapterId: string): Promise<void> {
  const chapter = await ChapterRepository.findChapterById(chapterId);
  const volume = await VolumeRepository.findVolumeById(chapter.parentId);
  await ShareSheets.openChapter(chapterId, chapterShareFileName(volume.name, chapter.name));
}

/**
 * The editor's "more" sheet on narrow windows. Without a chapter id there is no header and the
 * chapter's own items do nothing.
 */
async function openEditorMoreAction(chapterId?: string): Promise<void> {
  const chapter = chapterId ? await ChapterRepository.findChapterById(chapterId) : undefined;
  const withChapter = (action: (id: string) => void) => () => {
    if (chapterId) action(chapterId);
  };
  const item = (icon: string, text: string, onPress: Callback, danger?: boolean): ActionSheetItem => ({
    icon,
    text,
    onPress,
    danger,
    iconSize: 26,
  });
  const colors = UiKit.runtimeTheme.colors;
  Router.openMoreAction({
    header: chapter && (
      <UiKit.SheetHeaderCard
        icon="quarn-chapter-fill"
        name={chapter.name}
        count={chapter.count}
        onPress={closeSheetThen(() => void InputDialogs.showRenameChapter(chapter.id))}
      />
    ),
    footer: (
      <UiKit.ListItem
        hoverEnabled
        text="更多设置"
        style={[styles.footer, { borderTopColor: colors.border.primary }]}
        onPress={closeSheetThen(Router.openEditorMoreSetting)}
      />
    ),
    items: [
      [
        item('box_settings-2', '常规设置', Router.openEditorSetting),
        item('box_blockquote-2', '一键排版', () => EventBus.emit('format', undefined)),
        item(
          'box_copy-2',
          '复制标题',
          withChapter((id) => void copyToClipboard(() => ChapterRepository.findChapterById(id).then((row) => row.name)).catch(() => {})),
        ),
        item(
          'box_library',
          '复制正文',
          withChapter(
            (id) =>
              void copyToClipboard(() => ContentRepository.findContentSafelyById(id).then(([row]) => row?.content ?? '')).catch(() => {}),
          ),
        ),
        item('box_list-details', '书籍大纲', Router.openFloatChapter),
        item('box_folder-check', '本地快照', withChapter((id) => Router.openLocalBackup({ id }))),
        item('box_cloud-check', '云端备份', withChapter((id) => Router.openServiceBackup({ id }))),
      ],
      [
        item('box_square-rounded-plus', '新建章节', withChapter((id) => createChapterBeside(id)())),
        item('box_scan-eye', '章节预览', withChapter((id) => Router.openChapterPreview({ chapterId: id }))),
        item('box_photo-share', '分享章节', withChapter((id) => void openShareChapterAction(id).catch(() => {}))),
        item('box_file-import', '导入文本', importTextIntoEditor),
        item('box_file-export', '导出章节', withChapter((id) => void BookService.exportChapter(id))),
        item('box_file-info', '详细信息', withChapter((id) => Router.openChapterDetails({ chapterId: id }))),
        item('box_trash', '删除章节', withChapter((id) => Alerts.showTrashChapter(id, () => Router.goBack())), true),
      ],
    ],
  });
}

const styles = StyleSheet.create({
  footer: { marginTop: 10, borderTopWidth: StyleSheet.hairlineWidth, borderStyle: 'solid' },
});

export const ActionSheets = {
  openBookShelfMoreAction,
  openBookInfoMoreAction,
  openTrashBookMoreAction,
  openBookChapterMoreAction,
  openVolumeMoreAction,
  openChapterMoreAction,
  openTrashVolumeMoreAction,
  openTrashChapterMoreAction,
  openBookOutlineMoreAction,
  openBookOutlineItemMoreAction,
  openTrashOutlineMoreAction,
  openBookSetupCategoryMoreAction,
  openSetupCategoryMoreAction,
  openSetupMoreAction,
  openSetupAttributeMoreAction,
  openTrashSetupCategoryMoreAction,
  openTrashSetupMoreAction,
  openEditorMoreAction,
  openShareChapterAction,
  openShareStatisticsAction: ShareSheets.openStatistics,
};
