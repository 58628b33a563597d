// The book shelf in the real host, driven by real pointer events: right-clicks open the shelf menu
// on the grid's background and the book menu on a cover, the shelf menu creates books, and a cover
// held and dragged on the book-sort screen moves to its new place on the shelf. Screenshots of the
// shelf and of a book's information are kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, sleep, xdotool } from './support/host.ts';
import { until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

const createButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建书籍')`;
const nameField = `document.querySelector('input[placeholder="请输入书籍名称"]')`;

/** The covers' names in the screen's order. */
const coverNames = (screen: string) => `
  return [...document.querySelectorAll('[data-testid="${screen}"] div')]
    .filter((d) => (d.style.cursor === 'pointer' || d.style.cursor === 'grab') && d.parentElement.style.display === 'grid')
    .map((d) => d.textContent);`;

/** The centre of the screen's cover named `name`, once it is there. */
const coverCentre = (screen: string, name: string) => `
  const cover = [...document.querySelectorAll('[data-testid="${screen}"] div')]
    .find((d) => d.parentElement?.style.display === 'grid' && d.textContent === ${JSON.stringify(name)});
  if (!cover) return null;
  const box = cover.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`;

/** The centre of the open menu's item `title`, once the menu shows it. */
const menuItemCentre = (title: string) => `
  const item = [...document.querySelectorAll('[role="menuitem"], [role="button"], div')]
    .filter((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(title)})
    .find((node) => node.getBoundingClientRect().width > 0 && !node.closest('[data-testid="screen-BookShelf"]'));
  if (!item) return null;
  const box = item.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`;

it('opens the right menu on right-clicks, creates books from it, drag-sorts them, and is kept as screenshots', { timeout: 240_000 }, async () => {
  const { host } = running;
  const xid = String((await host.geometry()).xid);
  const click = async ([x, y]: [number, number], button = '1') => {
    await xdotool('mousemove', '--window', xid, String(x), String(y));
    await xdotool('click', button);
  };
  // Menus ignore presses for 300 ms after they open or close.
  const settle = () => sleep(400);
  const typeName = async (name: string) => {
    await until(host, `return !!${nameField};`);
    await xdotool('windowfocus', '--sync', xid);
    await host.eval(`${nameField}.focus(); return null;`);
    await xdotool('type', '--delay', '20', name);
    await xdotool('key', 'Return');
    await until(host, `return !${nameField};`);
  };

  await until(host, `return !!${createButton};`);
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', 'token'); ${createButton}.click(); return null;`);
  await typeName('Alpha');
  await until(host, coverCentre('screen-BookShelf', 'Alpha'));

  // A right-click below the covers opens the shelf menu, whose "新建书籍" makes the next books.
  for (const name of ['Beta', 'Gamma']) {
    const [x, y] = await until<[number, number]>(host, coverCentre('screen-BookShelf', 'Alpha'));
    await settle();
    await click([x, y + 200], '3');
    const item = await until<[number, number]>(host, menuItemCentre('新建书籍'));
    expect(await host.eval(`return !!(() => {${menuItemCentre('书籍信息')}})();`)).toBe(false);
    // A press the menu ignored (it was still opening) is made again, and a menu that closed
    // meanwhile is opened again.
    for (let attempt = 0; attempt < 8 && !(await host.eval(`return !!${nameField};`)); attempt += 1) {
      await settle();
      const shown = await host.eval<[number, number] | null>(`return (() => {${menuItemCentre('新建书籍')}})() ?? null;`);
      await click(shown ?? (attempt === 0 ? item : [x, y + 200]), shown || attempt === 0 ? '1' : '3');
      await sleep(600);
    }
    await typeName(name);
    await until(host, coverCentre('screen-BookShelf', name));
  }
  expect(await until<string[]>(host, `const names = (() => {${coverNames('screen-BookShelf')}})(); return names.length === 3 && names;`)).toEqual([
    'Alpha',
    'Beta',
    'Gamma',
  ]);
  mkdirSync(screenshotDir, { recursive: true });
  await sleep(500);
  await host.screenshot(`${screenshotDir}book-shelf.png`);

  // A right-click on a cover opens the book menu; its "书籍排序" opens the sort screen.
  await settle();
  await click(await until<[number, number]>(host, coverCentre('screen-BookShelf', 'Beta')), '3');
  await until(host, menuItemCentre('书籍信息'));
  expect(await host.eval(`return !!(() => {${menuItemCentre('新建书籍')}})();`)).toBe(false);
  await settle();
  await click(await until<[number, number]>(host, menuItemCentre('书籍排序')));

  // Hold Gamma past the drag delay, then move it onto Alpha with real pointer motion.
  // The sort screen slides in: its covers have arrived once they stay put.
  const settled = async (name: string) => {
    let last = await until<[number, number]>(host, coverCentre('screen-BookSort', name));
    for (;;) {
      await sleep(300);
      const now = await until<[number, number]>(host, coverCentre('screen-BookSort', name));
      if (now.join() === last.join()) return now;
      last = now;
    }
  };
  const target = await settled('Alpha');
  const drag = async () => {
    const start = await settled('Gamma');
    await xdotool('mousemove', '--window', xid, String(start[0]), String(start[1]));
    await xdotool('mousedown', '1');
    // The hold has become a drag once the cover left in place fades.
    await until(host, `return [...document.querySelectorAll('[data-testid="screen-BookSort"] div')].some((d) => d.style.opacity === '0.3');`);
    for (let step = 1; step <= 20; step += 1) {
      const x = Math.round(start[0] + ((target[0] - start[0]) * step) / 20);
      const y = Math.round(start[1] + ((target[1] - start[1]) * step) / 20);
      await xdotool('mousemove', '--window', xid, String(x), String(y));
      await sleep(50);
    }
    await sleep(500);
    await xdotool('mouseup', '1');
  };
  // On a loaded machine a drop can miss its target while the page lags behind the pointer: the
  // drag is made again from where Gamma still is.
  const sortedOrder = `const names = (() => {${coverNames('screen-BookSort')}})(); return names[0] === 'Gamma' && names;`;
  for (let attempt = 0; attempt < 3; attempt += 1) {
    await drag();
    await sleep(1000);
    if (await host.eval(sortedOrder)) break;
  }
  expect(await host.eval(sortedOrder)).toEqual(['Gamma', 'Alpha', 'Beta']);

  // The written order reaches the shelf through its own query, and is there after a reload.
  await until(host, `const names = (() => {${coverNames('screen-BookShelf')}})(); return names.join() === 'Gamma,Alpha,Beta';`);
  await host.screenshot(`${screenshotDir}book-sort.png`);
  const loads = host.loadCount;
  await host.eval(`setTimeout(() => location.reload(), 50); return null;`);
  await host.nextLoad(loads);
  await until(host, `const names = (() => {${coverNames('screen-BookShelf')}})(); return names.join() === 'Gamma,Alpha,Beta';`);

  // The book menu's "书籍信息" opens the book's information.
  await settle();
  await click(await until<[number, number]>(host, coverCentre('screen-BookShelf', 'Alpha')), '3');
  await settle();
  await click(await until<[number, number]>(host, menuItemCentre('书籍信息')));
  await until(host, `return document.querySelector('[data-testid="screen-BookInfo"] input')?.value === 'Alpha';`);
  await sleep(800);
  await host.screenshot(`${screenshotDir}book-info.png`);
});
