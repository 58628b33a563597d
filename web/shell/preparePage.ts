// The page-wide behaviour that the bundle sets up before anything renders: the overlay scrollbar
// around every scroll view, and the answer to the host's request to save before it exits. Test
// pages that mount the app's pieces run it too, so they see the page as the app shows it.
import { wrapScrollViews } from '../design';
import { BeforeExit } from './beforeExit';

export function preparePage(): void {
  wrapScrollViews();
  BeforeExit.install();
}
