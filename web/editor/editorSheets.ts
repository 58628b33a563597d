// The action sheets the editor opens: sharing the open chapter, and the editor's own sheet of
// chapter actions on narrow windows.
import { ActionSheets } from '../books/actions/actionSheets';

export const EditorSheets = {
  // A chapter that cannot be read opens no sheet.
  openShareChapter: (chapterId: string) => void ActionSheets.openShareChapterAction(chapterId).catch(() => {}),
  openEditorMore: (chapterId?: string) => void ActionSheets.openEditorMoreAction(chapterId),
};
