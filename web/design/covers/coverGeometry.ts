// The cover grid's measures: the shelf preset's sizes for a width, how many columns a grid width
// holds, the hidden fillers that keep the last row in column, and the parts of a cover cell.

export interface Size {
  width: number;
  height: number;
}

export interface Insets {
  top: number;
  bottom: number;
  left: number;
  right: number;
}

export interface GridMetrics {
  itemSize: Size;
  minimumLineSpacing: number;
  minimumInteritemSpacing: number;
  contentInset: Insets;
}

/** Above this width the shelf gets its roomier spacing. */
const narrowWidth = 375;
const maxItemWidth = 100;
const itemAspect = 1.28;
const gridTopBottomInset = 18;

/** The shelf preset's sizes for a grid view `width` wide. */
export function gridViewMetrics(width: number, bottomInset = gridTopBottomInset): GridMetrics {
  const [sideInset, lineSpacing, interitemSpacing] = width > narrowWidth ? [30, 30, 18] : [18, 25, 12];
  const itemWidth = Math.min(maxItemWidth, (width - 2 * sideInset - 2 * interitemSpacing - 10) / 3);
  return {
    itemSize: { width: itemWidth, height: itemAspect * itemWidth },
    minimumLineSpacing: lineSpacing,
    minimumInteritemSpacing: interitemSpacing,
    contentInset: { top: gridTopBottomInset, bottom: bottomInset, left: sideInset, right: sideInset },
  };
}

/** Columns of `itemWidth` that a grid `gridWidth` wide holds, half a line spacing apart; at least one. */
export function columnCount(gridWidth: number, itemWidth: number, lineSpacing: number): number {
  return Math.max(1, Math.floor((gridWidth + lineSpacing / 2) / (itemWidth + lineSpacing / 2)));
}

/** Hidden cells after the covers, so that a short last row keeps the columns' positions. */
export function fillerCount(items: number, columns: number): number {
  return (columns - (items % columns)) % columns;
}

export interface HeaderInfo {
  uuid?: string;
  url?: string;
  name?: string;
  brief?: string;
  message?: string;
  buttonText?: string;
  height?: number;
  contentInset?: Partial<Insets>;
}

/** The header block's height: the card's height plus its top and bottom insets; 0 for no card. */
export function headerBlockHeight(header: HeaderInfo | undefined): number {
  if (!header?.height || header.height <= 0) return 0;
  return header.height + (header.contentInset?.top ?? 0) + (header.contentInset?.bottom ?? 0);
}

/** A cover is 86 wide for 128 high, whatever the cell's width. */
export function coverImageWidth(itemHeight: number): number {
  return (itemHeight * 86) / 128;
}

/** The frosted name label across a cell's bottom edge scales with the room beside the cover. */
export function nameLabelMetrics(item: Size): { height: number; fontSize: number } {
  const scale = (item.width - coverImageWidth(item.height)) / 2 / 7;
  return { height: 30 * scale, fontSize: Math.min(14, 12 * scale) };
}

/**
 * The rows [first, end) of a grid to draw: those within the view and a view's height of rows on
 * either side. `viewTop` is how far the view's top lies below the grid's top (negative while the
 * grid starts lower down).
 */
export function windowRows(rows: number, rowHeight: number, viewTop: number, viewHeight: number): [number, number] {
  if (rowHeight <= 0) return [0, rows];
  const first = Math.max(0, Math.floor((viewTop - viewHeight) / rowHeight));
  const end = Math.min(rows, Math.max(first, Math.ceil((viewTop + 2 * viewHeight) / rowHeight)));
  return [Math.min(first, end), end];
}
