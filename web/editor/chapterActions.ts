// The chapter actions of other registries that the toolbar and the chapter menu reach: sharing,
// exporting and renaming the open chapter, and the editor's own action sheet.
import { Router } from '../shell/router';

export const ChapterActions = {
  share: (_chapterId: string) => Router.openMoreAction({ items: [] }),
  exportChapter: (_chapterId: string) => undefined,
  rename: (_chapterId: string) => undefined,
  openEditorMore: (_chapterId?: string) => Router.openMoreAction({ items: [] }),
};
