// The start survives damaged stored settings: whatever text sits in the keys the start reads, the
// first screen appears and the page reports no error. The keys are those a normal start of the built
// page actually reads, so a key added later is covered without listing it here.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { afterPageTimers, collectPageErrors, framesDrawn, openBrowser, serveStatic, type StaticServer } from './support/index.ts';

let server: StaticServer;
let keysRead: string[];

/** Starts the built page in a fresh browser, `setup` run before any page script; returns what it read and the errors. */
async function start(setup: string) {
  const browser = await openBrowser();
  try {
    const errors = collectPageErrors(browser.page);
    await browser.context.addInitScript(setup);
    await browser.page.goto(server.url());
    await browser.page.getByTestId('screen-BookShelf').waitFor();
    // The root reads the device record again a second after mount; let that and its render happen.
    await afterPageTimers(browser.page, 1100);
    await framesDrawn(browser.page);
    const read = await browser.page.evaluate(() => [...((window as { keysRead?: Set<string> }).keysRead ?? [])]);
    return { read, errors, sideMenu: await browser.page.getByTestId('side-menu').isVisible() };
  } finally {
    await browser.close();
  }
}

const recordReads = `
  window.keysRead = new Set();
  const getItem = Storage.prototype.getItem;
  Storage.prototype.getItem = function (key) { window.keysRead.add(key); return getItem.call(this, key); };`;

beforeAll(async () => {
  server = await serveStatic();
  ({ read: keysRead } = await start(recordReads));
}, 60_000);

afterAll(() => server?.close());

describe('a start over damaged stored settings', () => {
  it('reads the settings it depends on at start', () => {
    // The login token, the user record and the theme choice are among them; the rest follow the code.
    expect(keysRead).toEqual(expect.arrayContaining(['ambit\\storage-token-key', 'ambit\\storage-user-info']));
    expect(keysRead.some((key) => key.startsWith('themes\\'))).toBe(true);
  });

  it.each([
    ['half a JSON object', '{"nickName":'],
    ['the text undefined', 'undefined'],
    ['JSON null', 'null'],
    ['an empty list', '[]'],
    ['a number', '-1e309'],
    ['a record whose fields have the wrong types', '{"uuid":7,"nickName":{"a":1},"avatar":[1],"cornetId":{},"width":"x","height":null}'],
  ])('with %s in every key, shows the first screen', async (_case, value) => {
    const { errors, sideMenu } = await start(`
      for (const key of ${JSON.stringify(keysRead)}) localStorage.setItem(key, ${JSON.stringify(value)});
      ${recordReads}`);
    expect(sideMenu).toBe(true);
    expect(errors).toEqual([]);
  }, 60_000);
});
