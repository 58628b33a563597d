// Saving files for the writer and reading the files they choose. Inside the desktop host a saved
// file goes straight into the Downloads folder through the host; in a browser it becomes a download.
import { invoke, isDesktopApp } from './host';

/** The host's base-folder number for Downloads. */
const downloadsFolder = 7;

/** Starts a browser download of `url` under `fileName`, then releases the URL if it is an object URL. */
function downloadFileByUrl(url: string, fileName: string): void {
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = fileName;
  anchor.style.display = 'none';
  document.body.appendChild(anchor);
  anchor.click();
  anchor.remove();
  URL.revokeObjectURL(url);
}

/**
 * Saves `blob` as `fileName`. Inside the host it resolves only once the host has written the file
 * and rejects with the host's error when it could not, so callers announce success on resolve.
 */
async function downloadFileByBlob(blob: Blob, fileName: string): Promise<void> {
  if (!isDesktopApp()) {
    downloadFileByUrl(URL.createObjectURL(blob), fileName);
    return;
  }
  const bytes = new Uint8Array(await blob.arrayBuffer());
  await invoke('plugin:fs|write_file', bytes, {
    headers: { path: encodeURIComponent(fileName), options: JSON.stringify({ baseDir: downloadsFolder }) },
  });
}

type ReadAs = 'text' | 'bytes';

/**
 * Opens the system file dialog for files of `accept`; `chosen` hears the first chosen file, or
 * undefined for a choice without one. Closing the dialog without a choice calls nothing.
 */
export function openFileDialog(accept: string, chosen: (file: File | undefined) => void): void {
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = accept;
  input.addEventListener('change', () => chosen(input.files?.[0]));
  input.click();
}

/**
 * Opens the system file dialog and reads the chosen file. Rejects with `refusal` when the choice
 * holds no file or its name does not end in `extension` (case matters). Closing the dialog without
 * a choice settles nothing.
 */
function chooseFile(extension: string, refusal: string, readAs: 'text'): Promise<string>;
function chooseFile(extension: string, refusal: string, readAs: 'bytes'): Promise<ArrayBuffer>;
function chooseFile(extension: string, refusal: string, readAs: ReadAs): Promise<string | ArrayBuffer> {
  return new Promise((resolve, reject) =>
    openFileDialog(extension, (file) => {
      if (!file || !file.name.endsWith(extension)) {
        reject(new Error(refusal));
        return;
      }
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result!);
      reader.onerror = (event) => reject(event);
      if (readAs === 'text') reader.readAsText(file, 'utf-8');
      else reader.readAsArrayBuffer(file);
    }),
  );
}

async function importZipFile(): Promise<Uint8Array> {
  const result: unknown = await chooseFile('.zip', '请选择一个 .zip 文件', 'bytes');
  if (!(result instanceof ArrayBuffer)) throw new Error('读取的结果不是 ArrayBuffer');
  return new Uint8Array(result);
}

export const Files = {
  downloadFileByUrl,
  downloadFileByBlob,
  importTextFile: () => chooseFile('.txt', '未选择 .txt 文件', 'text'),
  importZipFile,
  /** Saves `text` as `name` + ".txt"; resolves once the file is written. */
  exportTextFile: (text: string, name: string) =>
    downloadFileByBlob(new Blob([text], { type: 'text/plain;charset=utf-8' }), `${name}.txt`),
  /** Saves `bytes` as `name` + ".zip"; resolves once the file is written. */
  exportZipFile: (bytes: Uint8Array<ArrayBuffer> | ArrayBuffer, name: string) =>
    downloadFileByBlob(new Blob([bytes], { type: 'application/zip' }), `${name}.zip`),
};
