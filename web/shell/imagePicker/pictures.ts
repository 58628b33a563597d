// Opening, cropping and compressing a picked picture. The page reads only the picture's size from
// its header; decoding, scaling, drawing and encoding run in a worker, at no more than
// `largestSide` pixels a side, so a very large picture neither freezes the page nor fills a canvas
// at full size. A result is never larger in pixels than what it comes from.
import { draw, UnreadablePicture, type DrawRequest } from './drawing';
import type { DrawReply } from './drawingWorker';
import { areaInPixels, clampArea, fitWithin, largestPicture, largestSide, previewSide, type Area, type Size } from './pictureSize';

export { UnreadablePicture };

/**
 * A picture ready for cropping: `source` is the file itself, or a drawing of it at `largestSide`
 * when it is larger, of the size given; `url` shows it in the crop dialog, at most `previewSide`.
 */
export interface Picture extends Size {
  source: Blob;
  /** An object URL of the picture to show (the caller releases it). */
  url: string;
}

let worker: Worker | null | undefined;
let nextId = 0;
const waiting = new Map<number, { request: DrawRequest; resolve(image: Blob): void; reject(error: unknown): void }>();

/** Draws what the worker left undrawn on the page, and stops using it. */
function abandonWorker(): void {
  worker?.terminate();
  worker = null;
  for (const { request, resolve, reject } of waiting.values()) draw(request).then(resolve, reject);
  waiting.clear();
}

function drawingWorker(): Worker | null {
  if (worker !== undefined) return worker;
  try {
    worker = new Worker(new URL('./drawingWorker.ts', import.meta.url), { type: 'module' });
    worker.onmessage = ({ data }: MessageEvent<DrawReply>) => {
      const request = waiting.get(data.id);
      waiting.delete(data.id);
      if (!request) return;
      if ('image' in data) request.resolve(data.image);
      else request.reject(data.unreadable ? new UnreadablePicture(data.failure) : new Error(data.failure));
    };
    worker.onerror = abandonWorker;
  } catch {
    worker = null;
  }
  return worker;
}

/** Draws in the worker; on the page where no worker can start. */
function drawOffPage(request: DrawRequest): Promise<Blob> {
  const target = drawingWorker();
  if (!target) return draw(request);
  return new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { request, resolve, reject });
    target.postMessage({ id, request });
  });
}

/**
 * The picture's size as it is shown (turned as its EXIF says). Loading an image reads its header;
 * it is decoded only when drawn, which this image never is.
 */
function measure(file: Blob): Promise<Size> {
  const url = URL.createObjectURL(file);
  const image = new Image();
  return new Promise<Size>((resolve, reject) => {
    image.onload = () =>
      image.naturalWidth && image.naturalHeight
        ? resolve({ width: image.naturalWidth, height: image.naturalHeight })
        : reject(new UnreadablePicture('the picture has no pixels'));
    image.onerror = () => reject(new UnreadablePicture('no picture the browser can read'));
    image.src = url;
  }).finally(() => URL.revokeObjectURL(url));
}

/** The picture's size, and the size it is drawn at; refuses one too large to decode. */
async function sizesOf(file: Blob): Promise<{ size: Size; fitted: Size; whole: Area }> {
  const size = await measure(file);
  if (size.width * size.height > largestPicture) throw new UnreadablePicture('the picture is too large to decode');
  return { size, fitted: fitWithin(size, largestSide), whole: { x: 0, y: 0, ...size } };
}

const sameSize = (a: Size, b: Size) => a.width === b.width && a.height === b.height;

/** Draws the whole of `source`, of `size`, at `drawn` (itself when that is its size). */
async function scaled(source: Blob, size: Size, drawn: Size): Promise<Blob> {
  if (sameSize(size, drawn)) return source;
  return drawOffPage({ source, area: { x: 0, y: 0, ...size }, size: drawn, quality: 0.9 });
}

/** The picture to show in the crop dialog and to crop from; rejects with UnreadablePicture. */
export async function openPicture(file: Blob): Promise<Picture> {
  const { size, fitted } = await sizesOf(file);
  const source = await scaled(file, size, fitted);
  const preview = await scaled(source, fitted, fitWithin(fitted, previewSide));
  return { source, url: URL.createObjectURL(preview), ...fitted };
}

/**
 * The crop whose `percentages` of the picture the crop dialog reported, at `aspect`, as a JPEG at
 * quality 0.9, compressed to 0.6 when that is smaller.
 */
export function cropPicture(picture: Picture, percentages: Area, aspect: number): Promise<Blob> {
  const region = clampArea(areaInPixels(percentages, picture, aspect), picture);
  const size = { width: region.width, height: region.height };
  return drawOffPage({ source: picture.source, area: region, size, quality: 0.9, compressedQuality: 0.6 });
}

/**
 * The whole picture compressed at quality 0.6, scaled to `largestSide` when larger; the file itself
 * when compressing fails, or when it is smaller at its own size. Rejects with UnreadablePicture.
 */
export async function compressPicture(file: Blob): Promise<Blob> {
  const { size, fitted, whole } = await sizesOf(file);
  const compressed = await drawOffPage({ source: file, area: whole, size: fitted, quality: 0.6 }).catch((error: unknown) => {
    if (error instanceof UnreadablePicture) throw error;
    return file;
  });
  return sameSize(size, fitted) && file.size <= compressed.size ? file : compressed;
}
