// Files posted by the client (avatars, book covers), kept with the rest of the service's data and
// served back under /files/ so the URL the upload returns works in the page.
import { randomUUID } from 'node:crypto';
import { ServiceError } from './errors.mjs';

const folders = new Set(['avatar', 'book_cover']);

export class Uploads {
  /** @param {object} [saved] name → { type, data (base64) } */
  constructor(saved) {
    this.files = saved ?? {};
  }

  toJSON() {
    return this.files;
  }

  /** @returns the path under which the file is served */
  async store(form) {
    const file = form.get('file');
    const folder = form.get('folder');
    if (!(file instanceof Blob) || !folders.has(folder)) throw new ServiceError('上传的文件无效');
    const name = `${folder}/${randomUUID()}.jpg`;
    this.files[name] = { type: file.type || 'image/jpeg', data: Buffer.from(await file.arrayBuffer()).toString('base64') };
    return `/files/${name}`;
  }

  find(path) {
    const file = this.files[path.replace(/^\/files\//, '')];
    return file && { type: file.type, body: Buffer.from(file.data, 'base64') };
  }
}
