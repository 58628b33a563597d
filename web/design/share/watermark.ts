// Where the watermark's tiles go. The drawing is twice as wide as the share view and 80 higher,
// shifted left by a quarter of its width, so the rotated tiles cover the view to its edges.

export const TILE_WIDTH = 150;
export const TILE_HEIGHT = 80;

/** The drawing's size and its left offset for a share view of the given size. */
export function watermarkFrame(viewWidth: number, viewHeight: number) {
  const width = viewWidth * 2;
  return { width, height: viewHeight + TILE_HEIGHT, left: -width / 4 };
}

/** Top-left corners of the tiles over a drawing of the given size; odd rows start half a tile in. */
export function watermarkTiles(width: number, height: number): { x: number; y: number }[] {
  const tiles: { x: number; y: number }[] = [];
  const rows = Math.ceil(height / TILE_HEIGHT);
  for (let row = 0; row < rows; ++row) {
    const offset = row % 2 === 1 ? TILE_WIDTH / 2 : 0;
    const columns = Math.ceil((width - offset) / TILE_WIDTH);
    for (let column = 0; column < columns; ++column) tiles.push({ x: TILE_WIDTH * column + offset, y: TILE_HEIGHT * row });
  }
  return tiles;
}
