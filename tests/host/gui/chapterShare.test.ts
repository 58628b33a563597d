// A chapter's share image in the real host, for a writer without an avatar: shared from the editor's
// chapter menu and saved into Downloads, it shows the logo in the avatar circle as the preview does.
// The saved image is kept for a person to look at.
import { copyFileSync, mkdirSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { clickUntil, createAndOpenBook, until } from './support/shelf.ts';

const running = hostForTests();
const screenshots = process.env.SCREENSHOT_DIR;

const button = (text: string) => `[...document.querySelectorAll('[role="button"], [role="menuitem"]')].reverse().find((b) => b.textContent === ${JSON.stringify(text)})`;
/** Presses the element once it is there; menus and sheets may still be coming in. */
const pressWhenShown = (element: string) => until(running.host, `const e = ${element}; e?.click(); return !!e;`);

// The share image is drawn from the page's elements in the page, which a busy machine slows a lot.
it('saves the chapter image of a writer without an avatar with the logo in the avatar circle', { timeout: 300_000 }, async () => {
  const { host } = running;
  const { xid } = await createAndOpenBook(host, 'Night Ferry');

  // Keeps the image the capture renders.
  await host.eval(`
    const create = URL.createObjectURL.bind(URL);
    window.captured = [];
    URL.createObjectURL = (object) => {
      if (object instanceof Blob && object.type === 'image/png') window.captured.push(object);
      return create(object);
    };
    return null;`);
  await clickUntil(host, xid, `document.querySelector('[data-testid="editor-toolbar-category"]')`, `return !!${button('分享章节')};`);
  await pressWhenShown(button('分享章节'));
  await until(host, `return !!document.querySelector('[data-testid="chapter-share"]');`);
  await until(host, `return window.captured.length === 1;`, 120_000);

  // The share of the avatar circle's pixels, drawn at twice the size, in the logo's blue.
  const blueShare = await host.eval<number>(`
    const circle = document.querySelector('[data-testid="share-avatar"]').getBoundingClientRect();
    const view = document.querySelector('[data-testid="chapter-share"]').getBoundingClientRect();
    const image = await createImageBitmap(window.captured[0]);
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const side = Math.round(circle.width * 2);
    const { data } = context.getImageData(Math.round((circle.left - view.left) * 2), Math.round((circle.top - view.top) * 2), side, side);
    let blue = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i + 2] - data[i] > 60) blue += 1;
    return blue / (side * side);`);
  expect(blueShare).toBeGreaterThan(0.3);

  await pressWhenShown(button('保存本地'));
  await until(host, `return document.body.textContent.includes('图片保存成功！');`);
  const downloads = join(running.home, 'Downloads');
  expect(readdirSync(downloads)).toEqual(['第一卷_第一章.png']);
  if (screenshots) {
    mkdirSync(screenshots, { recursive: true });
    copyFileSync(join(downloads, '第一卷_第一章.png'), join(screenshots, 'chapter-share-image.png'));
  }

  // Back on the shelf, the way the writer came.
  await clickUntil(host, xid, `document.querySelector('[data-testid="book-close"]')`, `return !!document.querySelector('[data-testid="screen-BookShelf"]') && !document.querySelector('[data-testid="screen-Editor"]');`);
});
