// The action sheets the editor opens: sharing the open chapter, and the editor's own sheet of
// chapter actions on narrow windows.
import { ActionSheets } from '../shell/dialogs/actionSheets';
import { Router } from '../shell/router';

export const EditorSheets = {
  // The chapter's share image is not drawn yet, so its sheet opens without items.
  openShareChapter: (_chapterId: string) => Router.openMoreAction({ items: [] }),
  openEditorMore: (chapterId?: string) => void ActionSheets.openEditorMoreAction(chapterId),
};
