import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Files } from './files';
import { installFakeHost, removeFakeHost } from './testing/fakeHost';

afterEach(removeFakeHost);

/** A promise and the functions that settle it. */
function deferred() {
  let resolve!: (value: unknown) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

/**
 * Whether the promise settles within a short while. A fixed time, only for showing that a promise
 * does NOT settle before the event it waits for (the host's answer, the writer's choice).
 */
const settledYet = async (promise: Promise<unknown>) => {
  let settled = false;
  promise.then(
    () => (settled = true),
    () => (settled = true),
  );
  await new Promise((resolve) => setTimeout(resolve, 20));
  return settled;
};

describe('saving inside the desktop host', () => {
  it.each([
    [
      'exportTextFile',
      () => Files.exportTextFile('第一章\n正文', '第一卷_第一章'),
      '第一卷_第一章.txt',
      [...new TextEncoder().encode('第一章\n正文')],
    ],
    ['exportZipFile', () => Files.exportZipFile(new Uint8Array([80, 75, 3, 4]), '我的书'), '我的书.zip', [80, 75, 3, 4]],
  ])('%s sends the bytes, the encoded name and Downloads to write_file', async (_, save, name, bytes) => {
    const host = installFakeHost();
    await save();
    expect(host.invoke).toHaveBeenCalledOnce();
    const [command, body, options] = host.invoke.mock.calls[0];
    expect(command).toBe('plugin:fs|write_file');
    expect(ArrayBuffer.isView(body) && Array.from(body as Uint8Array)).toEqual(bytes);
    expect(options).toEqual({ headers: { path: encodeURIComponent(name), options: '{"baseDir":7}' } });
  });

  it('resolves only once the host has written the file', async () => {
    const write = deferred();
    installFakeHost(() => write.promise);
    const saving = Files.exportTextFile('x', 'a');
    expect(await settledYet(saving)).toBe(false);
    write.resolve(null);
    await expect(saving).resolves.toBeUndefined();
  });

  it("rejects with the host's error when the write fails", async () => {
    installFakeHost(() => {
      throw 'failed to write a.txt: No space left on device';
    });
    await expect(Files.downloadFileByBlob(new Blob(['x']), 'a.txt')).rejects.toBe('failed to write a.txt: No space left on device');
  });
});

describe('saving in a browser', () => {
  let clicked: { href: string; download: string; inPage: boolean }[];
  beforeEach(() => {
    clicked = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ href: this.href, download: this.download, inPage: document.body.contains(this) });
    });
    URL.createObjectURL = vi.fn(() => 'blob:page/1');
    URL.revokeObjectURL = vi.fn();
  });

  it('downloads the blob through an object URL, which is released afterwards', async () => {
    await Files.exportTextFile('正文', '第一章');
    const blob = vi.mocked(URL.createObjectURL).mock.calls[0][0] as Blob;
    expect(blob.type).toBe('text/plain;charset=utf-8');
    expect(await blob.text()).toBe('正文');
    expect(clicked).toEqual([{ href: 'blob:page/1', download: '第一章.txt', inPage: true }]);
    expect(document.querySelector('a')).toBeNull();
    expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:page/1');
  });

  it('gives a zip its content type', async () => {
    await Files.exportZipFile(new Uint8Array([1]), '书');
    expect((vi.mocked(URL.createObjectURL).mock.calls[0][0] as Blob).type).toBe('application/zip');
    expect(clicked[0].download).toBe('书.zip');
  });
});

describe('importing', () => {
  let choose: (files: File[]) => void;
  let accept: string;
  beforeEach(() => {
    vi.spyOn(HTMLInputElement.prototype, 'click').mockImplementation(function (this: HTMLInputElement) {
      accept = this.accept;
      choose = (files) => {
        Object.defineProperty(this, 'files', { value: files });
        this.dispatchEvent(new Event('change'));
      };
    });
  });

  it('reads a chosen .txt file as UTF-8 text', async () => {
    const reading = Files.importTextFile();
    expect(accept).toBe('.txt');
    choose([new File(['第一章\n正文'], '草稿.txt')]);
    await expect(reading).resolves.toBe('第一章\n正文');
  });

  it('reads a chosen .zip file as bytes', async () => {
    const reading = Files.importZipFile();
    expect(accept).toBe('.zip');
    choose([new File([new Uint8Array([80, 75, 3, 4])], '书.zip')]);
    expect(Array.from(await reading)).toEqual([80, 75, 3, 4]);
  });

  it.each([
    ['text import', 'an upper-case extension', () => Files.importTextFile(), [new File(['x'], '草稿.TXT')], '未选择 .txt 文件'],
    ['text import', 'another extension', () => Files.importTextFile(), [new File(['x'], '草稿.md')], '未选择 .txt 文件'],
    ['text import', 'a choice without a file', () => Files.importTextFile(), [], '未选择 .txt 文件'],
    ['zip import', 'an upper-case extension', () => Files.importZipFile(), [new File(['x'], '书.ZIP')], '请选择一个 .zip 文件'],
    ['zip import', 'a choice without a file', () => Files.importZipFile(), [], '请选择一个 .zip 文件'],
  ])('%s refuses %s', async (_, __, open, files, message) => {
    const reading = open();
    choose(files);
    await expect(reading).rejects.toThrow(message);
  });

  it('settles nothing while the dialog is closed without a choice', async () => {
    expect(await settledYet(Files.importTextFile())).toBe(false);
  });
});
