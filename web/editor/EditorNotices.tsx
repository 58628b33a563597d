// What the Editor screen tells the writer about a chapter's text: the result of a save, a warning
// that lasts while saves keep failing, and the questions asked before text could be lost.
import { Toast } from '../design';
import { showStorageProblemAgain } from '../shell/databaseStatusToasts';
import { Router } from '../shell/router';
import type { SaveNotifier } from './chapterSession';

export const editorSaveNotifier: SaveNotifier = {
  saved: () => Toast.success('保存成功', { minimize: true }),
  // While the storage itself fails, its lasting notice is the answer, and it must stay up.
  saveFailed: () => showStorageProblemAgain() || Toast.error('保存失败，请稍后重试！'),
  // Stays up: the writer must not close the window believing the text is stored.
  savesFailing: () => Toast.warning('自动保存失败，请勿关闭窗口！', { duration: 0 }),
  savesRecovered: () => Toast.dismiss(),
  loadFailed: () => Toast.error('章节内容读取失败！'),
  // A toast's title is one line of at most 18 characters: the place of the kept text must fit.
  keptPulledText: () => Toast.warning('他处改写，对方内容已存为本地快照！'),
  keptOwnText: () => Toast.warning('他处改写，本机内容已存为本地快照！'),
  confirmDiscard: () =>
    new Promise<boolean>((resolve) =>
      Router.openAlert({
        content: '章节内容未能保存，离开将丢失未保存的文字！',
        cancelTitle: '留下',
        submitTitle: '仍然离开',
        danger: true,
        cancel: () => resolve(false),
        submit: () => resolve(true),
      }),
    ),
};

/** Asks before an imported text replaces a chapter that already holds text. */
export function confirmImportText(replace: () => void): void {
  Router.openAlert({
    content: '当前操作将会覆盖当前章节内容，\n是否确定继续导入文本？',
    cancelTitle: '取消',
    submitTitle: '覆盖',
    danger: true,
    submit: replace,
  });
}
