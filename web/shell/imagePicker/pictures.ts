// Decoding, cropping and compressing a picked picture. A result is never larger in pixels than
// what it comes from: the picture itself, or the chosen area of it.
import Compressor from 'compressorjs';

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

/** A decoded picture and the object URL it was loaded from (the caller releases it). */
export interface Picture {
  image: HTMLImageElement;
  url: string;
}

/** Decodes `file`; rejects when it is no picture the browser can draw. */
export async function decodePicture(file: Blob): Promise<Picture> {
  const url = URL.createObjectURL(file);
  const image = new Image();
  image.src = url;
  try {
    await image.decode();
    if (!image.naturalWidth || !image.naturalHeight) throw new Error('the picture has no pixels');
    return { image, url };
  } catch (error) {
    URL.revokeObjectURL(url);
    throw error;
  }
}

export function pictureSize({ image }: Picture): Size {
  return { width: image.naturalWidth, height: image.naturalHeight };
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

/** `area` (whole pixels inside the picture, see clampArea) as a JPEG of its size, at quality 0.9. */
export function cropToJpeg(picture: Picture, { x, y, width, height }: Area): Promise<Blob> {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (!context) return Promise.reject(new Error('no canvas to crop on'));
  context.drawImage(picture.image, x, y, width, height, 0, 0, width, height);
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the crop could not be exported'))), 'image/jpeg', 0.9),
  );
}

/** Compresses at quality 0.6 within `size`; the image as given when compression fails. */
export function compress(image: Blob, size: Size): Promise<Blob> {
  return new Promise((resolve) => {
    new Compressor(image, {
      quality: 0.6,
      maxWidth: size.width,
      maxHeight: size.height,
      success: resolve,
      error: () => resolve(image),
    });
  });
}
