// Saving the book information screen: a newly picked cover is uploaded first, then the book is
// written. Every failure is told in an error toast and leaves the book as it was, so the screen
// can keep the writer's edits; success is announced only once the write has gone through.
import { BookRepository } from '../../data';
import { Toast } from '../../design';
import { FailureTexts } from '../../shell/dialogs/reported';
import type { BookInfoValues } from './useBookInfoEdit';

export const missingImageText = '图片资源异常';

export interface SaveBookInfoArgs {
  bookId: string;
  copy: BookInfoValues;
  shouldUploadImage: boolean;
  /** The picked image's upload form, when one was picked. */
  form: FormData | undefined;
  /** Uploads the form; resolves with the stored file's address, rejects with a `statusText`. */
  upload: (form: FormData) => Promise<string | null>;
}

async function uploadCover(form: FormData | undefined, upload: SaveBookInfoArgs['upload']): Promise<string | undefined> {
  if (!form) {
    Toast.error(missingImageText);
    return undefined;
  }
  form.set('folder', 'book_cover');
  let url: string | null;
  try {
    url = await upload(form);
  } catch (failure) {
    Toast.error((failure as { statusText?: string }).statusText ?? FailureTexts.save);
    return undefined;
  }
  // A reply without an address stored nothing the book could point at.
  if (!url) Toast.error(missingImageText);
  return url || undefined;
}

/** True once the book is written; false after a failure the writer has been told about. */
export async function saveBookInfo({ bookId, copy, shouldUploadImage, form, upload }: SaveBookInfoArgs): Promise<boolean> {
  let cover: string | undefined;
  if (shouldUploadImage) {
    cover = await uploadCover(form, upload);
    if (cover === undefined) return false;
  }
  try {
    // An emptied brief clears the stored one: a writer who deletes a brief expects it gone.
    await BookRepository.updateBook({ id: bookId, name: copy.name, brief: copy.brief || null, cover });
  } catch {
    Toast.error(FailureTexts.save);
    return false;
  }
  Toast.success('保存成功');
  return true;
}
