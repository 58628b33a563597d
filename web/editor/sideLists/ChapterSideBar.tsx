// The side lists beside the book's screens on the desktop, in a side bar the writer can close;
// focus mode and the compact layout leave it out. Whenever the window becomes desktop-sized, the
// floating list (the narrow window's form of the same lists) closes.
import { useEffect } from 'react';
import { BookSettings } from '../../books/bookSettings';
import { UiKit } from '../../design';
import { Navigation } from '../../shell/navigation';
import { LazySideListTabs } from './lazySideListTabs';

export const chapterSideBarKey = 'chapter-side-bar';
export const sideListWidth = 270;

export function ChapterSideBar() {
  const desktop = UiKit.useDesktopStyle();
  const focusMode = BookSettings.useEditorFocusMode();
  useEffect(() => {
    if (desktop && Navigation.hasRoute('FloatChapter')) Navigation.resetRootState({ removeRouteName: 'FloatChapter' });
  }, [desktop]);

  if (!desktop || focusMode) return null;
  return (
    <UiKit.SideBar width={sideListWidth} uniqueKey={chapterSideBarKey} testID="chapter-side-bar">
      <LazySideListTabs />
    </UiKit.SideBar>
  );
}
