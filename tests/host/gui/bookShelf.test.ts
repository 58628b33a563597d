// The book shelf in the real host, driven by real pointer events: right-clicks open the shelf menu
// on the grid's background and the book menu on a cover, the shelf menu creates books, and a cover
// held and dragged on the book-sort screen moves to its new place on the shelf. Screenshots of the
// shelf and of a book's information are kept for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, xdotool } from './support/host.ts';
import { pressUntil, stillPage, until } from './support/shelf.ts';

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
  const menuShows = (title: string) => `return !!(() => {${menuItemCentre(title)}})();`;
  /** Right-clicks at `opener` until the menu it opens shows `title`. */
  const openMenu = async (opener: () => Promise<[number, number]>, title: string) =>
    pressUntil(host, async () => click(await opener(), '3'), menuShows(title));
  /**
   * Presses the open menu's `title` until `done` holds; a menu that closed meanwhile (a press
   * outside it while it ignored presses) is opened again at `opener`.
   */
  const choose = async (opener: () => Promise<[number, number]>, title: string, done: string) =>
    pressUntil(
      host,
      async () => {
        const shown = await host.eval<[number, number] | null>(`return (() => {${menuItemCentre(title)}})() ?? null;`);
        await click(shown ?? (await opener()), shown ? '1' : '3');
      },
      done,
    );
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
  const belowCovers = async (): Promise<[number, number]> => {
    const [x, y] = await until<[number, number]>(host, coverCentre('screen-BookShelf', 'Alpha'));
    return [x, y + 200];
  };
  for (const name of ['Beta', 'Gamma']) {
    await openMenu(belowCovers, '新建书籍');
    expect(await host.eval(menuShows('书籍信息'))).toBe(false);
    await choose(belowCovers, '新建书籍', `return !!${nameField};`);
    await typeName(name);
    await until(host, coverCentre('screen-BookShelf', name));
  }
  expect(await until<string[]>(host, `const names = (() => {${coverNames('screen-BookShelf')}})(); return names.length === 3 && names;`)).toEqual([
    'Alpha',
    'Beta',
    'Gamma',
  ]);
  mkdirSync(screenshotDir, { recursive: true });
  await stillPage(host);
  await host.screenshot(`${screenshotDir}book-shelf.png`);

  // A right-click on a cover opens the book menu; its "书籍排序" opens the sort screen.
  const onCover = (name: string) => () => until<[number, number]>(host, coverCentre('screen-BookShelf', name));
  await openMenu(onCover('Beta'), '书籍信息');
  expect(await host.eval(menuShows('新建书籍'))).toBe(false);
  await choose(onCover('Beta'), '书籍排序', `return !!document.querySelector('[data-testid="screen-BookSort"]');`);

  // Hold Gamma past the drag delay, then move it onto Alpha with real pointer motion, each step
  // once the page has seen the one before, so that the page never lags behind the pointer.
  await host.eval(`addEventListener('pointermove', (e) => (window.__pointer = [e.clientX, e.clientY]), true); return null;`);
  let pointer = '';
  const moveTo = async ([x, y]: [number, number]) => {
    // A move to where the pointer already is makes no event to wait for.
    if (pointer === `${x},${y}`) return;
    pointer = `${x},${y}`;
    await xdotool('mousemove', '--window', xid, String(x), String(y));
    await until(host, `return Math.round(window.__pointer?.[0]) === ${x} && Math.round(window.__pointer?.[1]) === ${y};`);
  };
  const dragging = `return [...document.querySelectorAll('[data-testid="screen-BookSort"] div')].some((d) => d.style.opacity === '0.3');`;
  // The sort screen slides in: its covers have arrived once the page stands still.
  const sortCover = async (name: string) => {
    await stillPage(host);
    return until<[number, number]>(host, coverCentre('screen-BookSort', name));
  };
  const target = await sortCover('Alpha');
  const drag = async () => {
    const start = await sortCover('Gamma');
    await moveTo(start);
    await xdotool('mousedown', '1');
    // The hold has become a drag once the cover left in place fades.
    await until(host, dragging);
    for (let step = 1; step <= 20; step += 1) {
      await moveTo([
        Math.round(start[0] + ((target[0] - start[0]) * step) / 20),
        Math.round(start[1] + ((target[1] - start[1]) * step) / 20),
      ]);
    }
    await stillPage(host);
    await xdotool('mouseup', '1');
    await until(host, `return !(() => {${dragging}})();`);
    await stillPage(host);
  };
  // Should a drop still miss its target, the drag is made again from where Gamma is.
  const sortedOrder = `const names = (() => {${coverNames('screen-BookSort')}})(); return names[0] === 'Gamma' && names;`;
  for (let attempt = 0; attempt < 3 && !(await host.eval(sortedOrder)); attempt += 1) await drag();
  expect(await host.eval(sortedOrder)).toEqual(['Gamma', 'Alpha', 'Beta']);

  // The written order reaches the shelf through its own query, and is there after a reload.
  await until(host, `const names = (() => {${coverNames('screen-BookShelf')}})(); return names.join() === 'Gamma,Alpha,Beta';`);
  await host.screenshot(`${screenshotDir}book-sort.png`);
  const loads = host.loadCount;
  await host.eval(`setTimeout(() => location.reload(), 50); return null;`);
  await host.nextLoad(loads);
  await until(host, `const names = (() => {${coverNames('screen-BookShelf')}})(); return names.join() === 'Gamma,Alpha,Beta';`);

  // The book menu's "书籍信息" opens the book's information.
  await openMenu(onCover('Alpha'), '书籍信息');
  await choose(onCover('Alpha'), '书籍信息', `return document.querySelector('[data-testid="screen-BookInfo"] input')?.value === 'Alpha';`);
  await stillPage(host);
  await host.screenshot(`${screenshotDir}book-info.png`);
});
