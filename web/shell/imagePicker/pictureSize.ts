// The sizes a picked picture is measured, cut and scaled by.

export interface Area {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

/**
 * The longest side a picture is drawn at. An ordinary photo (12 megapixels, 4000 × 3000) stays
 * whole; a cover or an avatar gains nothing from more, and a canvas of this size works everywhere.
 */
export const largestSide = 4096;

/** The most pixels a picture may have to be decoded at all (1 GiB once decoded). */
export const largestPicture = 16384 * 16384;

/** `size` scaled down, keeping its shape, until neither side exceeds `largestSide`. */
export function fitLargestSide({ width, height }: Size): Size {
  const scale = Math.min(1, largestSide / width, largestSide / height);
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** `area` in whole pixels and inside the picture, at least one pixel each way. */
export function clampArea(area: Area, size: Size): Area {
  const x = Math.min(Math.max(Math.round(area.x), 0), size.width - 1);
  const y = Math.min(Math.max(Math.round(area.y), 0), size.height - 1);
  return {
    x,
    y,
    width: Math.min(Math.max(Math.round(area.width), 1), size.width - x),
    height: Math.min(Math.max(Math.round(area.height), 1), size.height - y),
  };
}
