// Drawing a part of a picture at a given size and encoding it as JPEG, with nothing but what a
// worker has: the picture is scaled while it is decoded, so no canvas ever holds more pixels than
// the result.
import type { Area, Size } from './pictureSize';

export interface DrawRequest {
  /** An encoded picture: the picked file, or an earlier drawing of it. */
  source: Blob;
  /** The part to draw, in whole pixels inside the picture as it is shown (turned as its EXIF says). */
  area: Area;
  /** The size to draw it at. */
  size: Size;
  /** The JPEG quality of the drawing. */
  quality: number;
  /**
   * A lower quality to compress the drawing to: the smaller of the two encodings is the result,
   * and the drawing itself when compressing fails.
   */
  compressedQuality?: number;
}

/** The picture cannot be read: no picture, or one too large to decode. */
export class UnreadablePicture extends Error {}

export async function draw({ source, area, size, quality, compressedQuality }: DrawRequest): Promise<Blob> {
  const bitmap = await createImageBitmap(source, area.x, area.y, area.width, area.height, {
    resizeWidth: size.width,
    resizeHeight: size.height,
    resizeQuality: 'high',
    imageOrientation: 'from-image',
  }).catch((error: unknown) => {
    throw new UnreadablePicture('the picture could not be decoded', { cause: error });
  });
  const canvas = new OffscreenCanvas(size.width, size.height);
  try {
    const context = canvas.getContext('2d');
    if (!context) throw new Error('no canvas to draw on');
    // An engine that ignores the resize options hands over the area at its own size: the draw scales it.
    context.drawImage(bitmap, 0, 0, size.width, size.height);
  } finally {
    bitmap.close();
  }
  const drawing = await canvas.convertToBlob({ type: 'image/jpeg', quality });
  if (compressedQuality === undefined) return drawing;
  const compressed = await canvas.convertToBlob({ type: 'image/jpeg', quality: compressedQuality }).catch(() => drawing);
  return compressed.size < drawing.size ? compressed : drawing;
}
