// The dark palette in the real host: the window buttons that the host draws over the page take the
// palette's text colour, so they stay as clear on the dark title area as on the light one. The dark
// shelf with a book is kept as a screenshot for a person to look at.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';
import { hostForTests, xdotool } from './support/host.ts';
import { stillPage, until } from './support/shelf.ts';

const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));
const running = hostForTests();

const createButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建书籍')`;
const nameField = `document.querySelector('input[placeholder="请输入书籍名称"]')`;
const coverShown = `return [...document.querySelectorAll('[data-testid="screen-BookShelf"] div')].some((d) => d.style.cursor === 'pointer' && d.textContent === 'Alpha');`;
/** The glyph colour of each window button, once the host has put them in. */
const buttonColours = `
  const buttons = [...document.querySelectorAll('[data-titlebar] > button')];
  return buttons.length === 3 && buttons.map((button) => getComputedStyle(button).color);`;

it('draws the window buttons in the palette\'s text colour, light and dark', { timeout: 240_000 }, async () => {
  const { host } = running;
  const xid = String((await host.geometry()).xid);
  await until(host, `return !!${createButton};`);
  expect(await until(host, buttonColours)).toEqual(Array(3).fill('rgb(26, 26, 26)'));

  // A book on the shelf, through the name dialog behind the login gate.
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', 'token'); ${createButton}.click(); return null;`);
  await until(host, `return !!${nameField};`);
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`${nameField}.focus(); return null;`);
  await xdotool('type', '--delay', '20', 'Alpha');
  await xdotool('key', 'Return');
  await until(host, `return !${nameField};`);
  await until(host, coverShown);

  // The theme screen stores the choice under this key; the page reads it again as it loads.
  await host.eval(`localStorage.setItem('themes\\\\preferred_app_color_scheme_key', 'dark'); return null;`);
  const seen = host.loadCount;
  await host.eval('setTimeout(() => location.reload(), 0); return null;');
  await host.nextLoad(seen);
  await until(host, coverShown);
  expect(await until(host, buttonColours)).toEqual(Array(3).fill('rgb(255, 255, 255)'));

  mkdirSync(screenshotDir, { recursive: true });
  await stillPage(host);
  await host.screenshot(`${screenshotDir}dark-shelf.png`);
});
