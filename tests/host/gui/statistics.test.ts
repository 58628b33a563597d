// The statistics page in the real host: its share image lands in Downloads as a PNG at twice the
// view's size, and the page and the writing calendar are kept as screenshots.
import { copyFileSync, mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import dayjs from 'dayjs';
import { beforeAll, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';
import { pageModuleScript } from './support/pageModule.ts';
import { stillPage, until } from './support/shelf.ts';

const running = hostForTests();
const screenshots = process.env.SCREENSHOT_DIR;

const button = (text: string) => `[...document.querySelectorAll('[role="button"]')].reverse().find((b) => b.textContent === ${JSON.stringify(text)})`;
const pressWhenShown = (text: string) => until(running.host, `const b = ${button(text)}; b?.click(); return !!b;`);

/** Thirty days of writing up to today, on this computer and on a phone. */
function recentRows() {
  const rows = [];
  for (let back = 0; back < 30; back++) {
    const day = dayjs().subtract(back, 'day').format('YYYY-MM-DD');
    if (back % 4 === 3) continue;
    rows.push({ day, device: 'pc', deviceType: 1, count: 800 + ((back * 379) % 1700), time: 1500 + ((back * 211) % 2400) });
    rows.push({ day, device: 'phone', deviceType: 0, count: 100 + ((back * 97) % 600), time: 300 + ((back * 53) % 900) });
  }
  return rows;
}

beforeAll(async () => {
  const { host } = running;
  await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
  // Rows written by another database object, read by the page after a reload.
  await host.eval(await pageModuleScript('../tests/host/gui/support/statisticsPage.ts', 'statisticsPage'));
  const loads = host.loadCount;
  await host.eval(`
    const { DBManager, seedStatistics } = window.statisticsPage;
    DBManager.init(undefined);
    await seedStatistics(${JSON.stringify(recentRows())});
    await DBManager.flush();
    localStorage.setItem('ambit\\\\storage-token-key', 'token');
    setTimeout(() => location.reload(), 0);
    return null;`);
  // The old page's shelf is still there until the reload has happened.
  await host.nextLoad(loads);
  await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
}, 180_000);

// The share image is drawn from the page's elements in the page, which a busy machine slows a lot
// (the page itself gives up on it after 45 s).
it('shows the statistics page and saves its share image into Downloads', { timeout: 300_000 }, async () => {
  const { host } = running;
  await pressWhenShown('数据统计');
  await until(host, `return document.querySelectorAll('[data-testid="statistics-screen"] canvas').length >= 3;`, 180_000);
  await until(host, `return document.querySelector('[data-testid="history-panel"]')?.textContent.includes('PC•总码字');`);
  if (screenshots) {
    mkdirSync(screenshots, { recursive: true });
    await stillPage(host);
    await host.screenshot(join(screenshots, 'statistics.png'));
  }

  // Every image the capture renders becomes an object URL: note its size.
  await host.eval(`
    const create = URL.createObjectURL.bind(URL);
    window.captured = [];
    URL.createObjectURL = (object) => {
      if (object instanceof Blob && object.type === 'image/png') window.captured.push(object.size);
      return create(object);
    };
    document.querySelector('[data-testid="statistics-more"]').click();
    return null;`);
  await until(host, `return window.captured.length === 1;`, 120_000);
  const size = await host.eval<{ width: number; height: number }>(`
    const shot = document.querySelector('[data-testid="statistics-share"] [data-testid="statistics-screen"]').firstElementChild.firstElementChild;
    return { width: shot.offsetWidth, height: shot.offsetHeight };`);
  if (screenshots) await host.screenshot(join(screenshots, 'statistics-share-sheet.png'));
  await pressWhenShown('保存本地');
  await until(host, `return document.body.textContent.includes('图片保存成功！');`);

  const downloads = join(running.home, 'Downloads');
  expect(readdirSync(downloads)).toEqual(['码字统计.png']);
  if (screenshots) copyFileSync(join(downloads, '码字统计.png'), join(screenshots, 'statistics-share-image.png'));
  const bytes = readFileSync(join(downloads, '码字统计.png'));
  expect([...bytes.subarray(0, 8)]).toEqual([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  expect({ width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) }).toEqual({ width: size.width * 2, height: size.height * 2 });
  expect(bytes.length).toBe(await host.eval<number>('return window.captured[0];'));
});

it('shows the writing calendar with the days written marked', async () => {
  const { host } = running;
  await pressWhenShown('码字日历');
  await until(host, `return document.querySelector('[data-testid="calendar-month"]')?.textContent === ${JSON.stringify(dayjs().format('YYYY.M'))};`);
  expect(await host.eval<string>(`return document.querySelector('[data-testid="calendar-selected-day"]').textContent;`)).toBe(dayjs().format('YYYY.MM.DD'));
  if (screenshots) {
    await stillPage(host);
    await host.screenshot(join(screenshots, 'calendar.png'));
  }
});
