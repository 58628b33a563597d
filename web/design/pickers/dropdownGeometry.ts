// Where a dropdown's list opens: under its field, as wide as the field, as tall as its options
// allow within the window but never shorter than two rows of the field's height.

export interface Frame {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Insets {
  top: number;
  bottom: number;
}

/** The gap between the field and the list, and the margin kept free above the window's bottom. */
const gap = 5;
const bottomMargin = 10;

/** The list's frame for a field measured in the window. */
export function dropdownListFrame(field: Frame, optionCount: number, windowHeight: number, insets: Insets): Frame {
  const top = field.y + insets.top + field.height + gap;
  const space = windowHeight - top - bottomMargin - insets.bottom;
  const height = Math.max(2 * field.height, Math.min(field.height * optionCount, space));
  return { x: field.x, y: top, width: field.width, height };
}
