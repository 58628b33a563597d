// Scrolling of the editor's scroll view. The page wraps every scroll view in an overlay scrollbar
// container whose id is "ms-" + the scroll view's id; that container is the element that actually
// scrolls. Without the wrapper (or before it mounts) every step here does nothing.

export const scrollViewId = 'text-editor-container';

const scrollingElement = () => document.getElementById(`ms-${scrollViewId}`);

export function scrollToTop() {
  scrollingElement()?.scrollTo({ top: 0, behavior: 'smooth' });
}

export function scrollToBottom(animated: boolean) {
  const element = scrollingElement();
  element?.scrollTo({ top: element.scrollHeight - element.clientHeight, behavior: animated ? 'smooth' : 'auto' });
}

const thumbRestoreMs = 1000;

/**
 * Jumps to the end after a new text was loaded, with the scrollbar thumb made invisible for a
 * second so that it does not flash along the jump. Returns a function that cancels the jump
 * and shows the thumb again.
 */
export function jumpToBottomHidingThumb(): () => void {
  let thumb: HTMLElement | null | undefined;
  const showThumb = () => {
    if (!thumb) return;
    thumb.style.transition = '';
    thumb.style.backgroundColor = '';
    thumb = undefined;
  };
  let restore: ReturnType<typeof setTimeout> | undefined;
  const jump = setTimeout(() => {
    thumb = scrollingElement()?.querySelector<HTMLElement>('.ms-thumb');
    if (thumb) {
      thumb.style.transition = 'none';
      thumb.style.backgroundColor = 'transparent';
    }
    scrollToBottom(false);
    restore = setTimeout(showThumb, thumbRestoreMs);
  }, 0);
  return () => {
    clearTimeout(jump);
    clearTimeout(restore);
    showThumb();
  };
}
