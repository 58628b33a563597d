// The title bar's window buttons sit in a strip the host adds over the top of the page. Screens
// that need that strip for their own header (the editor on the desktop) hide it while they show.

function titleBar(): HTMLElement | null {
  return document.querySelector<HTMLElement>('div[data-titlebar]');
}

function setTitleBarDisplay(display: 'none' | 'flex'): void {
  const bar = titleBar();
  if (bar) bar.style.display = display;
}

export const WindowControls = {
  hideStandardWindowButton: () => setTitleBarDisplay('none'),
  showStandardWindowButton: () => setTitleBarDisplay('flex'),
};
