// The action sheets the editor opens: sharing the open chapter, and the editor's own sheet of
// chapter actions on narrow windows. Both are sheets on the Router's MoreAction route.
import { Router } from '../shell/router';

export const EditorSheets = {
  openShareChapter: (_chapterId: string) => Router.openMoreAction({ items: [] }),
  openEditorMore: (_chapterId?: string) => Router.openMoreAction({ items: [] }),
};
