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

/**
 * The longest side of the picture the crop dialog shows: sharp at zoom 1 in a large window, and
 * quick to draw, where a 12-megapixel photo shown whole holds the page while it is decoded.
 */
export const previewSide = 2048;

/** The most pixels a picture may have to be decoded at all (1 GiB once decoded). */
export const largestPicture = 16384 * 16384;

/** `size` scaled down, keeping its shape, until neither side exceeds `side`. */
export function fitWithin({ width, height }: Size, side: number): Size {
  const scale = Math.min(1, side / width, side / height);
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

/**
 * The area of a picture of `size` that `percentages` of it cover, in its pixels, of exactly the
 * crop's `aspect`, rounded as the crop view rounds the area it reports in pixels of the picture it
 * shows: the same area whether it was shown the picture or a smaller copy.
 */
export function areaInPixels(percentages: Area, size: Size, aspect: number): Area {
  const within = (max: number, value: number) => Math.min(max, Math.max(0, value));
  const width = Math.round(within(size.width, (percentages.width * size.width) / 100));
  const height = Math.round(within(size.height, (percentages.height * size.height) / 100));
  const sized =
    size.width >= size.height * aspect ? { width: Math.round(height * aspect), height } : { width, height: Math.round(width / aspect) };
  return {
    ...sized,
    x: Math.round(within(size.width - sized.width, (percentages.x * size.width) / 100)),
    y: Math.round(within(size.height - sized.height, (percentages.y * size.height) / 100)),
  };
}
