// The title bar's window buttons sit in a strip the host adds over the top of the page. Screens
// that need that strip for their own header (the editor on the desktop) hide it while they show,
// and draw the same three buttons in their header through the window commands below.
//
// Several screens may ask at once (the book's chapter page under the editor, the floating chapter
// list over it), and their requests arrive in no fixed order: the strip stays hidden while any of
// them holds it hidden, and the header's own buttons show exactly while it is hidden, so the window
// never has two sets of buttons, nor none.
import { create } from 'zustand';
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

const holds = new Set<object>();
const useHeld = create(() => ({ held: false }));

function applyHolds(): void {
  const held = holds.size > 0;
  setTitleBarDisplay(held ? 'none' : 'flex');
  useHeld.setState({ held });
}

/** Hides the strip until the returned release is called; it shows again once nothing holds it hidden. */
function holdStandardWindowButtonHidden(): () => void {
  const hold = {};
  holds.add(hold);
  applyHolds();
  return () => {
    if (holds.delete(hold)) applyHolds();
  };
}

export const WindowControls = {
  hideStandardWindowButton: () => setTitleBarDisplay('none'),
  showStandardWindowButton: () => setTitleBarDisplay('flex'),
  holdStandardWindowButtonHidden,
  /** Whether a screen holds the strip hidden: then its header's own window buttons take its place. */
  useStandardWindowButtonHeld: () => useHeld((state) => state.held),
  /** Whether the page can act on its window: only inside the desktop host. */
  hasWindowButtons: isDesktopApp,
  minimize: () => windowCommand('minimize'),
  toggleMaximize: () => windowCommand('toggle_maximize'),
  close: () => windowCommand('close'),
};
