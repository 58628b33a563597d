// Choosing a picture for a book cover or an avatar: the system file dialog, an optional crop,
// compression, and a form ready for upload. Runs entirely in the page.
import { Toast } from '../../design';
import { compressPicture, cropPicture, openPicture, UnreadablePicture, type Picture } from './pictures';
import { openFileDialog } from '../files';

export interface ImagePickerOptions {
  /** Show the crop dialog. */
  crop?: boolean;
  /** A round crop area of aspect 1. */
  cropCircleMask?: boolean;
  /** Width over height of a rectangular crop area. */
  aspectRatio?: number;
}

export interface ImagePickerResult {
  /** An object URL of the resulting image, for display; not released by the picker. */
  path: string;
  /** One field "file": the resulting image under "<milliseconds>.jpg". */
  formData: FormData;
}

/** The rejection when the dialog reports a change without a file. */
export const NO_FILE_CHOSEN = -2;

export const acceptFilter = ['jpg', 'png', 'jpeg', 'webp'].map((extension) => `.${extension}`).join(', ');

/** The types the filter stands for; the dialog may still let the writer choose any file. */
const pictureTypes = new Set(['image/jpeg', 'image/png', 'image/webp']);

export const pickerErrors = {
  notAPicture: '请选择 jpg、png 或 webp 格式的图片',
  unreadable: '图片无法读取，请换一张图片',
  failed: '图片处理失败，请重试',
};

/** A failure the writer is told about in these words. */
class PickerError extends Error {}

type CropDialogModule = typeof import('./CropDialog');

function result(image: Blob, uploadName: string): ImagePickerResult {
  const formData = new FormData();
  formData.append('file', image, uploadName);
  return { path: URL.createObjectURL(image), formData };
}

/** Shows the crop dialog: the cropped and compressed area on "确定", nothing when it closes otherwise. */
async function cropped(
  file: File,
  picture: Picture,
  options: ImagePickerOptions,
  dialog: Promise<CropDialogModule>,
): Promise<Blob | undefined> {
  const { showCropDialog } = await dialog;
  // The crop view's own aspect when none is given.
  const aspect = options.cropCircleMask ? 1 : (options.aspectRatio ?? 4 / 3);
  return new Promise((resolve, reject) => {
    let confirmed = false;
    showCropDialog({
      image: picture.url,
      round: !!options.cropCircleMask,
      aspect,
      onConfirm: (area) => {
        confirmed = true;
        if (!area) return resolve(file);
        cropPicture(picture, area, aspect).then(resolve, reject);
      },
      onClosed: () => confirmed || resolve(undefined),
    }).catch(reject);
  });
}

async function process(
  file: File,
  options: ImagePickerOptions,
  dialog?: Promise<CropDialogModule>,
): Promise<Blob | undefined> {
  if (!pictureTypes.has(file.type)) throw new PickerError(pickerErrors.notAPicture);
  if (!dialog) return await compressPicture(file);
  const picture = await openPicture(file);
  try {
    return await cropped(file, picture, options, dialog);
  } finally {
    URL.revokeObjectURL(picture.url);
  }
}

/**
 * Opens the file dialog and resolves with the chosen picture, cropped and compressed as asked.
 * Rejects with NO_FILE_CHOSEN for a choice without a file. A file that is no picture or cannot be
 * read or cropped is refused with a toast and a rejection, and nothing else happens. Closing the
 * file dialog or the crop dialog without a choice settles nothing.
 */
function openPicker(options: ImagePickerOptions = {}): Promise<ImagePickerResult> {
  // The crop dialog loads while the writer chooses; a failed load is reported once it is needed.
  const dialog = options.crop ? import('./CropDialog') : undefined;
  dialog?.catch(() => {});
  return new Promise((resolve, reject) =>
    openFileDialog(acceptFilter, (file) => {
      if (!file) {
        reject(NO_FILE_CHOSEN);
        return;
      }
      const uploadName = `${Date.now()}.jpg`;
      process(file, options, dialog).then(
        (image) => image && resolve(result(image, uploadName)),
        (error: unknown) => {
          const message =
            error instanceof PickerError
              ? error.message
              : error instanceof UnreadablePicture
                ? pickerErrors.unreadable
                : pickerErrors.failed;
          Toast.error(message);
          reject(new Error(message, { cause: error }));
        },
      );
    }),
  );
}

export const ImagePicker = { openPicker };
