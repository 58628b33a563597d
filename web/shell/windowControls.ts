// The title bar's window buttons sit in a strip the host adds over the top of the page. Screens
// that need that strip for their own header (the editor on the desktop) hide it while they show,
// and draw the same three buttons in their header through the window commands below.
import { invoke, isDesktopApp } from './host';

function titleBar(): HTMLElement | null {
  return document.querySelector<HTMLElement>('div[data-titlebar]');
}

function setTitleBarDisplay(display: 'none' | 'flex'): void {
  const bar = titleBar();
  if (bar) bar.style.display = display;
}

/** A window command of the desktop host; a browser window is not the page's to move. */
function windowCommand(command: string): void {
  if (isDesktopApp()) invoke(`plugin:window|${command}`).catch((error: unknown) => console.warn(`window ${command} failed`, error));
}

export const WindowControls = {
  hideStandardWindowButton: () => setTitleBarDisplay('none'),
  showStandardWindowButton: () => setTitleBarDisplay('flex'),
  /** Whether the page can act on its window: only inside the desktop host. */
  hasWindowButtons: isDesktopApp,
  minimize: () => windowCommand('minimize'),
  toggleMaximize: () => windowCommand('toggle_maximize'),
  close: () => windowCommand('close'),
};
