// Steps of the writing road that several real-host tests take: waiting on the page, and creating a
// book from the empty shelf and opening it in the editor.
import { sleep, xdotool, type Host } from './host.ts';

/** Evaluates `body` in the page until it returns something truthy, and returns that. */
export async function until<T>(host: Host, body: string, timeout = 45_000): Promise<T> {
  const end = Date.now() + timeout;
  for (;;) {
    const result = await host.eval<T>(body);
    if (result) return result;
    if (Date.now() > end) throw new Error(`never true: ${body}\n${await host.describePage()}`);
    await sleep(100);
  }
}

/**
 * Waits until the page has stopped moving: its images are loaded, and no element changed its box
 * or its opacity between two looks. Screens slide and fade in; a screenshot waits for this.
 */
export async function stillPage(host: Host): Promise<void> {
  await until(host, `
    const now = document.images.length === [...document.images].filter((image) => image.complete).length &&
      [...document.querySelectorAll('body *')].map((node) => {
        const box = node.getBoundingClientRect();
        return [box.x, box.y, box.width, box.height, node.style.opacity].join();
      }).join(';');
    const still = !!now && now === window.__lastLook;
    window.__lastLook = now;
    return still;`);
}

/**
 * Makes `press` until `done` holds in the page. Menus and sheets ignore presses for a moment after
 * they open or close (on the page's own timer, which a busy page runs late): an ignored press never
 * shows an effect, so after a few seconds without one the press is made again.
 */
export async function pressUntil(host: Host, press: () => Promise<unknown>, done: string, timeout = 60_000): Promise<void> {
  const end = Date.now() + timeout;
  for (;;) {
    await press();
    const again = Date.now() + 3_000;
    while (Date.now() < again) {
      if (await host.eval(done)) return;
      await sleep(100);
    }
    if (Date.now() > end) throw new Error(`pressing never led to: ${done}\n${await host.describePage()}`);
  }
}

/**
 * Clicks with the real pointer (`button`) at the centre of the element that the expression
 * `element` finds, until `done` holds: a screen may still be sliding in, and a click that missed or
 * was ignored is made again where the element is then.
 */
export function clickUntil(host: Host, xid: string, element: string, done: string, button = '1'): Promise<void> {
  return pressUntil(
    host,
    async () => {
      const [x, y] = await until<[number, number]>(host, `
        const element = ${element};
        if (!element) return null;
        const box = element.getBoundingClientRect();
        return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`);
      await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', button);
    },
    done,
  );
}

/** An expression for the element under `within` showing exactly `text` and nothing else, if any. */
export const showing = (text: string, within = 'body') => `[...document.querySelectorAll(${JSON.stringify(`${within} *`)})]
  .find((node) => node.childElementCount === 0 && node.textContent === ${JSON.stringify(text)})`;

/**
 * Closes the window by its title bar's close button, as the writer does (the editor draws that
 * button itself in the desktop layout); resolves to the program's exit code.
 */
export async function closeByTitleBar(host: Host): Promise<number | null> {
  await host.eval(`setTimeout(() => document.querySelector('[data-titlebar-control="close"]').click(), 0); return null;`);
  return host.exited;
}

export const editorReady = `return !!document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"]) [data-slate-editor]');`;
const createButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建书籍')`;
const nameField = `document.querySelector('input[placeholder="请输入书籍名称"]')`;

/** An expression for the shelf's cover of the book named `name`, if it is there. */
export const shelfCover = (name: string) => `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
  .find((d) => d.style.cursor === 'pointer' && d.textContent === ${JSON.stringify(name)})`;

/**
 * On a fresh profile's empty shelf: creates a book named `name` (logged in by a token, as the name
 * dialog asks), typed with real key presses (ASCII: xdotool types other characters unreliably),
 * and waits for its cover. A host that reaches a service needs a `token` that service issued: it
 * logs the writer out (and leaves the book) on one it refuses.
 */
export async function createBook(host: Host, name: string, token = 'token'): Promise<{ xid: string }> {
  const xid = String((await host.geometry()).xid);
  await until(host, `return !!${createButton};`);
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', ${JSON.stringify(token)}); ${createButton}.click(); return null;`);
  await until(host, `return !!${nameField};`);
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`${nameField}.focus(); return null;`);
  await xdotool('type', '--delay', '20', name);
  await xdotool('key', 'Return');
  await until(host, `return !!${shelfCover(name)};`);
  return { xid };
}

/** Creates a book as `createBook` does and opens it from its cover in the editor. */
export async function createAndOpenBook(host: Host, name: string, token = 'token'): Promise<{ xid: string }> {
  const { xid } = await createBook(host, name, token);
  // The shelf may draw the cover again while it settles: find and press it in one step.
  await until(host, `const cover = ${shelfCover(name)}; cover?.click(); return !!cover;`);
  await until(host, editorReady);
  return { xid };
}
