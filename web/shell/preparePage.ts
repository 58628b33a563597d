// The page-wide behaviour that the bundle sets up before anything renders: the overlay scrollbar
// around every scroll view, the console filter for harmless library warnings (also behind the view
// library's log box), the animation library's logger, and the answer to the host's request to save
// before it exits (asking the writer when text could not be stored). Test pages that mount the app's pieces run it too, so they see the page as the
// app shows it. It runs once: a second call would wrap the console a second time.
import { LogBox } from 'react-native';
import { configureReanimatedLogger, ReanimatedLogLevel } from 'react-native-reanimated';
import { wrapScrollViews } from '../design';
import { installExitHandshake } from './exitHandshake';
import { askToCloseUnsaved } from './closeUnsaved';
import { ConsoleLogFilter, ignoredLogPatterns } from './consoleLogFilter';

let prepared = false;

export function preparePage(): void {
  if (prepared) return;
  prepared = true;
  wrapScrollViews();
  LogBox.ignoreLogs = ConsoleLogFilter.ignoreLogs;
  installExitHandshake(askToCloseUnsaved);
  ConsoleLogFilter.ignoreLogs(ignoredLogPatterns);
  configureReanimatedLogger({ level: ReanimatedLogLevel.warn, strict: false });
}
