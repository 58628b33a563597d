// Draws pictures away from the page's thread, so a large picture never freezes the window.
import { draw, UnreadablePicture, type DrawRequest } from './drawing';

export type DrawReply = { id: number; image: Blob } | { id: number; failure: string; unreadable: boolean };

self.onmessage = ({ data }: MessageEvent<{ id: number; request: DrawRequest }>) => {
  draw(data.request).then(
    (image) => self.postMessage({ id: data.id, image } satisfies DrawReply),
    (error: unknown) => {
      const unreadable = error instanceof UnreadablePicture;
      self.postMessage({ id: data.id, failure: String(error), unreadable } satisfies DrawReply);
    },
  );
};
