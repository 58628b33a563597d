import '../../foundation/testing/jsdom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { BookRepository } from '../../data';
import { openTestDatabase } from '../../data/testing';
import { Toast } from '../../design';
import { saveBookInfo } from './saveBookInfo';

let bookId: string;
beforeEach(async () => {
  openTestDatabase();
  vi.restoreAllMocks();
  bookId = await BookRepository.saveBook({ name: '原名', brief: '简介', cover: 'https://files/old.jpg' });
});

const copy = { name: '新名', brief: '简介', cover: 'blob:picked' };
const stored = async () => {
  const { name, brief, cover } = await BookRepository.findBookById(bookId);
  return { name, brief, cover };
};
const unchanged = { name: '原名', brief: '简介', cover: 'https://files/old.jpg' };

describe('saving a new cover', () => {
  it('uploads the form into the book_cover folder once and stores the returned address', async () => {
    const success = vi.spyOn(Toast, 'success');
    const form = new FormData();
    const upload = vi.fn(async (sent: FormData) => (sent.get('folder') === 'book_cover' ? 'https://files/new.jpg' : null));
    expect(await saveBookInfo({ bookId, copy, shouldUploadImage: true, form, upload })).toBe(true);
    expect(upload).toHaveBeenCalledTimes(1);
    expect(await stored()).toEqual({ name: '新名', brief: '简介', cover: 'https://files/new.jpg' });
    expect(success).toHaveBeenCalledWith('保存成功');
  });

  type Upload = (form: FormData) => Promise<string | null>;
  it.each<[string, FormData | undefined, Upload, string]>([
    ['no kept form', undefined, async () => 'https://files/new.jpg', '图片资源异常'],
    ['a failed upload', new FormData(), () => Promise.reject({ statusText: '上传的文件无效' }), '上传的文件无效'],
    ['an upload that returns no address', new FormData(), async () => null, '图片资源异常'],
  ])('writes nothing after %s and says so', async (_, form, upload, message) => {
    const error = vi.spyOn(Toast, 'error');
    const success = vi.spyOn(Toast, 'success');
    expect(await saveBookInfo({ bookId, copy, shouldUploadImage: true, form, upload })).toBe(false);
    expect(await stored()).toEqual(unchanged);
    expect(error).toHaveBeenCalledWith(message);
    expect(success).not.toHaveBeenCalled();
  });
});

it('keeps the stored cover when no new one was picked, and clears an emptied brief', async () => {
  const upload = vi.fn();
  await saveBookInfo({ bookId, copy: { ...copy, brief: '' }, shouldUploadImage: false, form: undefined, upload });
  expect(upload).not.toHaveBeenCalled();
  expect(await stored()).toEqual({ name: '新名', brief: null, cover: 'https://files/old.jpg' });
});
