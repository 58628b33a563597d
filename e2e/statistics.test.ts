// The statistics page, the writing calendar and the statistics share image in Chromium, over
// statistics rows seeded into the page's database.
import dayjs from 'dayjs';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { statsHarness } from './fixtures/stats-harness/vite.config.ts';
import { harnessPageForTests } from './support/harness.ts';
import { logInLocally, openNewBookInEditor } from './support/index.ts';

const harness = harnessPageForTests(statsHarness, 'statsHarness', { reachesService: true });
let page: Page;

const today = dayjs();
const dayOfMonth = (date: number) => today.date(date).format('YYYY-MM-DD');

/**
 * This month: on each day before today, PC wrote 10 × the date characters in as many minutes as the
 * date and App 5 in 30 s (both 600 an hour); today PC 1800 in an hour, App 200 in 10 minutes.
 */
function monthRows() {
  const rows = [];
  for (let date = 1; date < today.date(); date++) {
    rows.push({ day: dayOfMonth(date), device: 'pc', deviceType: 1, count: 10 * date, time: 60 * date });
    rows.push({ day: dayOfMonth(date), device: 'phone', deviceType: 0, count: 5, time: 30 });
  }
  rows.push({ day: dayOfMonth(today.date()), device: 'pc', deviceType: 1, count: 1800, time: 3600 });
  rows.push({ day: dayOfMonth(today.date()), device: 'phone', deviceType: 0, count: 200, time: 600 });
  return rows;
}

const seed = (rows: object[]) =>
  page.waitForFunction(
    (seeded) => (window as any).statsHarness.seedStatistics(seeded).then(() => true, () => false),
    rows,
  );

const run = (code: string) => page.evaluate(`(async () => { const h = window.statsHarness; ${code} })()`);

const textOf = (testId: string) => page.getByTestId(testId).first().innerText();

beforeEach(async () => {
  page = harness.page;
  await page.setViewportSize({ width: 1400, height: 900 });
  await page.getByTestId('screen-BookShelf').waitFor();
});

describe('the statistics page', () => {
  beforeEach(async () => {
    await seed(monthRows());
    await run('h.Router.replaceScreen("Statistics")');
    await page.getByTestId('word-count-chart').waitFor();
  });

  it("shows today's figures, the PC history on the desktop and each chart's day", async () => {
    await expect.poll(() => textOf('today-card')).toContain('今日 2000 字，码字 1 小时, 10 分钟');
    const history = await textOf('history-panel');
    const earlier = today.date() - 1;
    const pcCount = 1800 + 5 * earlier * (earlier + 1);
    expect(history).toContain(`PC•总码字\n${pcCount}字`);
    expect(history).toContain('PC•单日最高码字\n1800字');
    expect(history).toContain('PC•单日最长码字时间\n1 小时');
    expect(history).toContain('PC•单日最高码字速度\n1800字/小时');
    expect(history).toContain(`个人总码字\n${pcCount + 200 + 5 * earlier}字`);
    const badge = today.format('MM/DD');
    expect(await textOf('word-count-chart')).toContain(`${badge}\n当日App端码字 200 字；PC端码字 1800 字`);
    expect(await textOf('typing-time-chart')).toContain('当日App端码字 10 分钟；PC端码字 1 小时');
    expect(await textOf('typing-speed-chart')).toContain('当日App端码字速度 1200 字/小时；PC端码字速度 1800 字/小时');
  });

  it('switches to App figures, whose rings show their share of the totals', async () => {
    await page.getByTestId('history-panel').getByText('App', { exact: true }).click();
    await expect.poll(() => textOf('history-panel')).toContain('App•单日最高码字速度\n1200字/小时');
  });

  it("shows a pressed day's figures under its chart, and today's again once the press is cleared", async () => {
    const chart = page.getByTestId('word-count-chart');
    const canvas = chart.locator('canvas').first();
    const box = (await canvas.boundingBox())!;
    // A press far from today's bar.
    const share = today.date() > 15 ? 0.12 : 0.88;
    await page.mouse.click(box.x + box.width * share, box.y + box.height * 0.5);
    await expect.poll(() => chart.getByTestId('day-info').innerText()).not.toContain(today.format('MM/DD'));
    const [badge, line] = (await chart.getByTestId('day-info').innerText()).split('\n');
    const date = Number(badge.split('/')[1]);
    const expected = date < today.date() ? `当日App端码字 5 字；PC端码字 ${10 * date} 字` : '当日App端码字 0 字；PC端码字 0 字';
    expect(line).toBe(expected);
    // The other charts keep today.
    expect(await textOf('typing-time-chart')).toContain(today.format('MM/DD'));

    await page.getByTestId('today-card').click();
    await expect.poll(() => chart.getByTestId('day-info').innerText()).toContain(today.format('MM/DD'));
  });
});

describe('the writing calendar', () => {
  it('moves between months and shows a pressed day', async () => {
    await seed(monthRows());
    await run('h.Router.openCalendar()');
    const calendar = page.getByTestId('writing-calendar').last();
    await calendar.waitFor();
    const month = () => calendar.getByTestId('calendar-month').innerText();
    expect(await month()).toBe(today.format('YYYY.M'));
    await calendar.getByTestId('calendar-next').click();
    expect(await month()).toBe(today.add(1, 'month').format('YYYY.M'));
    await calendar.getByTestId('calendar-previous').click();
    await calendar.getByTestId('calendar-previous').click();
    expect(await month()).toBe(today.subtract(1, 'month').format('YYYY.M'));
    await calendar.getByTestId('calendar-next').click();

    const selected = page.getByTestId('calendar-selected-day').last();
    const info = page.getByTestId('calendar-day-info').last();
    expect(await selected.innerText()).toBe(today.format('YYYY.MM.DD'));
    expect(await info.innerText()).toContain('当日 2000 字');

    // The last day of the month has no rows (or is today).
    const last = today.endOf('month');
    await calendar.getByText(String(last.date()), { exact: true }).click();
    await expect.poll(() => selected.innerText()).toBe(last.format('YYYY.MM.DD'));
    expect(await info.innerText()).toContain(last.date() === today.date() ? 'PC端码字 1800 字' : 'APP与PC均未码字');
  });
});

describe('the statistics share image', () => {
  it('is written as a PNG at twice the view size, under a watermark', async () => {
    await seed(monthRows());
    // Every image the capture renders becomes an object URL: note their sizes.
    await page.evaluate(() => {
      const create = URL.createObjectURL.bind(URL);
      (window as any).captures = [];
      URL.createObjectURL = (object: Blob | MediaSource) => {
        if (object instanceof Blob && object.type === 'image/png') (window as any).captures.push(object.size);
        return create(object);
      };
    });
    await run('await h.ActionSheets.openShareStatisticsAction()');
    const view = page.getByTestId('statistics-share');
    await view.waitFor();
    await expect.poll(() => page.evaluate(() => (window as any).captures.length), { timeout: 30_000 }).toBe(1);
    expect(await view.locator('svg text', { hasText: '砚舟' }).count()).toBeGreaterThan(0);
    // The single column with the share footer, although the window is wide.
    expect(await view.getByTestId('history-panel').innerText()).toContain('App•总码字');
    expect(await view.innerText()).toContain('更好用的小说创作工具');
    const size = await view.getByTestId('statistics-screen').evaluate((scroll) => {
      const shot = scroll.firstElementChild!.firstElementChild as HTMLElement;
      return { width: shot.offsetWidth, height: shot.offsetHeight };
    });

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: '保存本地' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('码字统计.png');
    const bytes = await readAll(await file.createReadStream());
    expect([...bytes.subarray(0, 8)]).toEqual([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    expect({ width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) }).toEqual({ width: size.width * 2, height: size.height * 2 });
    await page.getByText('图片保存成功！').waitFor();
  });
});

describe('the chapter share image', () => {
  it('of a writer without an avatar shows the logo in the avatar circle, as the preview does', async () => {
    await logInLocally(page);
    await openNewBookInEditor(page, '夜航船');
    await page.evaluate(() => {
      const create = URL.createObjectURL.bind(URL);
      (window as any).captures = 0;
      URL.createObjectURL = (object: Blob | MediaSource) => {
        if (object instanceof Blob && object.type === 'image/png') (window as any).captures += 1;
        return create(object);
      };
    });
    const chapterId = await run('return h.Navigation.ref.getCurrentRoute()?.params?.chapterId;');
    await run(`await h.ActionSheets.openShareChapterAction(${JSON.stringify(chapterId)})`);
    const circle = page.getByTestId('chapter-share').getByTestId('share-avatar');
    // The preview's circle shows the logo.
    expect(await circle.evaluate((element) => getComputedStyle(element).backgroundImage)).toMatch(/\/logo-[^/]*\.png/);
    await expect.poll(() => page.evaluate(() => (window as any).captures), { timeout: 30_000 }).toBe(1);
    // The captured view starts at the preview's top left corner.
    const box = await circle.evaluate((element) => {
      const [inner, outer] = [element, element.closest('[data-testid="chapter-share"]')!].map((node) => node.getBoundingClientRect());
      return { left: inner.left - outer.left, top: inner.top - outer.top, size: inner.width };
    });

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: '保存本地' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe('第一卷_第一章.png');
    const bytes = await readAll(await file.createReadStream());
    await page.getByText('图片保存成功！').waitFor();

    // The saved image, drawn at twice the size, has the logo's blue in the avatar circle, not a blank.
    const blueShare = await page.evaluate(
      async ({ base64, box }) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d')!;
        context.drawImage(image, 0, 0);
        const side = Math.round(box.size * 2);
        const { data } = context.getImageData(Math.round(box.left * 2), Math.round(box.top * 2), side, side);
        let blue = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i + 2] - data[i] > 60) blue += 1;
        return blue / (side * side);
      },
      { base64: bytes.toString('base64'), box },
    );
    expect(blueShare).toBeGreaterThan(0.3);

    await run('h.Router.goBack()');
    await page.getByTestId('screen-Editor').waitFor({ state: 'detached' });
  });
});

async function readAll(stream: NodeJS.ReadableStream): Promise<Buffer> {
  const chunks: Buffer[] = [];
  for await (const chunk of stream) chunks.push(Buffer.from(chunk as Buffer));
  return Buffer.concat(chunks);
}
