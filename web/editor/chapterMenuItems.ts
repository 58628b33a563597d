// The eleven actions of the desktop chapter menu, in grid order. Each acts on the open chapter.
import { BookService } from '../books/BookService';
import { ChapterRepository, ContentRepository } from '../data';
import { Toast } from '../design';
import { EventBus } from '../shell/eventBus';
import { Files } from '../shell/files';
import { Router } from '../shell/router';
import { EditorSheets } from './editorSheets';

export interface ChapterMenuItem {
  label: string;
  icon: string;
  action: (chapterId: string) => unknown;
}

async function copyToClipboard(read: () => Promise<string>): Promise<void> {
  await navigator.clipboard.writeText(await read());
  Toast.success('已复制到剪贴板！');
}

const copied = (read: (chapterId: string) => Promise<string>) => (chapterId: string) =>
  // A chapter that cannot be read, or a clipboard that refuses, shows nothing.
  copyToClipboard(() => read(chapterId)).catch(() => undefined);

async function importText(): Promise<void> {
  // A refused file or a closed chooser settles without a text: nothing to emit, nothing to show.
  const text = await Files.importTextFile().catch(() => undefined);
  if (typeof text === 'string') EventBus.emit('resetText', text);
}

export const chapterMenuItems: ChapterMenuItem[] = [
  { label: '常规设置', icon: 'box_settings-2', action: () => Router.openEditorSetting() },
  { label: '复制标题', icon: 'box_copy-2', action: copied(async (id) => (await ChapterRepository.findChapterById(id)).name) },
  { label: '复制正文', icon: 'box_library', action: copied(async (id) => (await ContentRepository.findContentById(id))?.content ?? '') },
  { label: '章节预览', icon: 'box_scan-eye', action: (chapterId) => Router.openChapterPreview({ chapterId }) },
  { label: '分享章节', icon: 'box_photo-share', action: EditorSheets.openShareChapter },
  { label: '导入文本', icon: 'box_file-import', action: importText },
  { label: '导出章节', icon: 'box_file-export', action: BookService.exportChapter },
  { label: '本地快照', icon: 'box_folder-check', action: (id) => Router.openLocalBackup({ id }) },
  { label: '云端备份', icon: 'box_cloud-check', action: (id) => Router.openServiceBackup({ id }) },
  { label: '详细信息', icon: 'box_file-info', action: (chapterId) => Router.openChapterDetails({ chapterId }) },
  { label: '更多设置', icon: 'dots', action: () => Router.openEditorMoreSetting() },
];
