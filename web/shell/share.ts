// Sharing a link and saving an image or file the writer asked for.
import { Files } from './files';
import { openUrl } from './openUrl';

export interface ShareOptions {
  url?: string;
  title?: string;
  message?: string;
}

export const Share = {
  /** Opens `url` outside the app; nothing without one. Not awaited, no failure reported. */
  share({ url }: ShareOptions): void {
    if (url) openUrl(url).catch(() => {});
  },

  /**
   * Saves `blob` (or, without one, the address `url`) as `fileName`. With a blob it resolves once
   * the file is written, so the caller's success message waits for it; otherwise at once.
   */
  async saveAsset(fileName: string, url?: string, blob?: Blob): Promise<void> {
    if (blob) return Files.downloadFileByBlob(blob, fileName);
    if (url) Files.downloadFileByUrl(url, fileName);
  },
};
