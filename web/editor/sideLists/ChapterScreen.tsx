// The book's first screen: on the desktop a welcome surface beside the side bar's lists; on a
// narrow window, where there is no side bar, the lists themselves.
import { UiKit } from '../../design';
import { EditorSettings } from '../editorSettings';
import { LazySideListTabs } from './lazySideListTabs';

export function ChapterScreen() {
  EditorSettings.useAutoHideStandardWindowButton();
  const desktop = UiKit.useDesktopStyle();
  return desktop ? <UiKit.Welcome message="砚舟，创作你的世界~" /> : <LazySideListTabs />;
}
