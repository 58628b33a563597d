// Updating the program in place through the host's updater: check, download with progress,
// install, restart. The host's configured update address decides what is fetched.
import { invoke, openChannel } from './host';

/** The host's answer to a check that found an update; the page needs only its resource id. */
export interface UpdateMetadata {
  rid: number;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string | null;
  rawJson: unknown;
}

/** The messages of the download channel, in order. */
export type UpdateDownloadEvent =
  | { event: 'Started'; data: { contentLength: number | null } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished' };

/**
 * How far the download is. `percent` is the whole percentage received, null while the package's
 * size is unknown (the server sent no length); `received` counts the bytes so far and `total` is
 * the size, null when unknown. "Finished" always reports 100.
 */
export type UpdateProgress = (percent: number | null, received: number, total: number | null) => void;

/** Folds the download's messages into progress reports; `received` never exceeds a known total in percent. */
export function progressReporter(onProgress: UpdateProgress): (message: UpdateDownloadEvent) => void {
  let received = 0;
  let total: number | null = null;
  const percent = () => (total ? Math.floor((Math.min(received, total) / total) * 100) : null);
  return (message) => {
    switch (message.event) {
      case 'Started':
        // A length of 0 says as little about progress as no length at all.
        total = message.data.contentLength || null;
        onProgress(percent(), received, total);
        break;
      case 'Progress':
        received += message.data.chunkLength;
        onProgress(percent(), received, total);
        break;
      case 'Finished':
        onProgress(100, received, total);
        break;
    }
  };
}

/**
 * How an update attempt ended when the program did not restart: the host had no update it can
 * verify, or checking, downloading, verifying or installing failed (the program is unchanged).
 */
export type UpdateOutcome = 'none' | 'failed';

/**
 * Checks for an update and, when the host has one, downloads and installs it and restarts the
 * program. `_url` is ignored: the host's configured update address decides. Resolves only when
 * the program is not restarting, saying why, so the caller can give the writer control back.
 */
async function start(_url: string, onProgress: UpdateProgress): Promise<UpdateOutcome> {
  try {
    const update = await invoke<UpdateMetadata | null>('plugin:updater|check');
    if (update == null) return 'none';
    const channel = openChannel(progressReporter(onProgress));
    try {
      await invoke('plugin:updater|download_and_install', { onEvent: channel.arg, rid: update.rid });
    } catch (error) {
      channel.close();
      throw error;
    }
    await invoke('plugin:process|restart');
  } catch {
    return 'failed';
  }
  // A restart request that comes back did not restart.
  return 'failed';
}

export const Updater = { start };
