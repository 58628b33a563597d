// Where a click on the preview page leads: the left third turns back a chapter, the right third
// forward, the middle toggles the menu.

export type PreviewClick = 'previous' | 'next' | 'menu';

/** `offset` is the click's distance from the page's left edge; `width` is the page's (0 until measured). */
export function previewClickAction(offset: number, width: number): PreviewClick {
  if (offset >= 0 && offset < width / 3) return 'previous';
  if (offset >= (2 * width) / 3 && offset < width) return 'next';
  return 'menu';
}
