// How the editor's desktop header is laid out, as a writer meets it: read in the page, so that the
// browser tests and the real host's tests look at it the same way.

export interface EditorHeaderLayout {
  /** Pairs of controls whose boxes overlap. */
  overlapping: string[];
  /** Controls not wholly inside the toolbar (the header's own close button: inside the window). */
  outside: string[];
  /** Controls that a click at their centre would not reach. */
  unreachable: string[];
  /** The window buttons the header draws (none in a browser). */
  windowButtons: number;
  /** The chapter name: its text cut short, with an ellipsis, and how wide the part shown is. */
  name: { cut: boolean; ellipsis: boolean; shownWidth: number };
}

/** Runs in the page with a chapter open in the desktop editor; self-contained for that reason. */
export function editorHeaderLayout(): EditorHeaderLayout {
  const toolbar = document.querySelector('[data-testid="editor-toolbar"]') as HTMLElement;
  const bookClose = document.querySelector('[data-testid="book-close"]') as HTMLElement;
  const controls = [...toolbar.querySelectorAll<HTMLElement>('[role="button"]')];
  const label = (control: HTMLElement) => control.dataset.testid ?? control.textContent ?? '?';
  const box = (control: HTMLElement) => control.getBoundingClientRect();
  // A pixel's fraction is rounding, not a cover.
  const slack = 0.5;
  const within = (inner: DOMRect, outer: { left: number; right: number; top: number; bottom: number }) =>
    inner.width > 0 && inner.left >= outer.left - slack && inner.right <= outer.right + slack && inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;

  const all = [bookClose, ...controls];
  const overlapping: string[] = [];
  all.forEach((first, index) => {
    for (const second of all.slice(index + 1)) {
      const [a, b] = [box(first), box(second)];
      const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (across > slack && down > slack) overlapping.push(`${label(first)} / ${label(second)}`);
    }
  });
  const page = { left: 0, right: innerWidth, top: 0, bottom: innerHeight };
  const outside = [
    ...(within(box(bookClose), page) ? [] : [label(bookClose)]),
    ...controls.filter((control) => !within(box(control), box(toolbar))).map(label),
  ];
  const unreachable = all
    .filter((control) => {
      const { left, top, width, height } = box(control);
      return !control.contains(document.elementFromPoint(left + width / 2, top + height / 2));
    })
    .map(label);

  const nameText = document.querySelector('[data-testid="editor-chapter-name"]')!.firstElementChild as HTMLElement;
  return {
    overlapping,
    outside,
    unreachable,
    windowButtons: toolbar.querySelectorAll('[data-testid^="window-"]').length,
    name: {
      cut: nameText.scrollWidth > nameText.clientWidth,
      ellipsis: getComputedStyle(nameText).textOverflow === 'ellipsis',
      shownWidth: nameText.clientWidth,
    },
  };
}
