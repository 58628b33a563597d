// Steps of the writing road that several real-host tests take: waiting on the page, typing into a
// field, changing the password, and creating a book from the empty shelf and opening it in the editor.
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
  // A click that worked may take its element away before `done` holds (a screen that opens slowly):
  // a click made again first waits for either.
  let clicked = false;
  return pressUntil(
    host,
    async () => {
      const at = await until<[number, number] | 'done'>(host, `
        if (${clicked} && (() => { ${done} })()) return 'done';
        const element = ${element};
        if (!element) return null;
        const box = element.getBoundingClientRect();
        return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];`);
      if (at === 'done') return;
      await xdotool('mousemove', '--window', xid, String(at[0]), String(at[1]), 'click', button);
      clicked = true;
    },
    done,
  );
}

/**
 * The centre of the element that the expression `element` finds, once it has stopped moving there
 * (a screen slides in): where a real pointer press lands on it.
 */
export async function restingCentre(host: Host, element: string): Promise<[string, string]> {
  const [x, y] = await until<[number, number]>(host, `
    const centre = () => {
      const box = ${element}.getBoundingClientRect();
      return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
    };
    const before = centre();
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const after = centre();
    return before.join() === after.join() && after;`);
  return [String(x), String(y)];
}

/** A function body for `host.eval`: everything the page's IndexedDB databases hold, as text. */
export const storedData = `
  const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
  const parts = [];
  for (const { name } of await indexedDB.databases()) {
    const db = await request(indexedDB.open(name));
    for (const store of db.objectStoreNames) parts.push(JSON.stringify(await request(db.transaction(store).objectStore(store).getAll())));
    db.close();
  }
  return parts.join('\\n');`;

/** Logs in on the shelf the way a login stores its token, and loads the page again. */
export async function logInWithToken(host: Host, token: string): Promise<void> {
  await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', ${JSON.stringify(token)}); return null;`);
  const seen = host.loadCount;
  await host.eval('setTimeout(() => location.reload(), 0); return null;');
  await host.nextLoad(seen);
  await until(host, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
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

/** Types ASCII text with real key presses into the field with this placeholder. */
export async function typeInto(host: Host, xid: string, placeholder: string, text: string): Promise<void> {
  const field = `document.querySelector('input[placeholder="${placeholder}"]')`;
  await until(host, `return !!${field};`);
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`${field}.focus(); return null;`);
  await xdotool('type', '--delay', '20', text);
  await until(host, `return ${field}.value === ${JSON.stringify(text)};`);
}

/** An expression for the editor's paragraphs joined by line feeds. */
export const textInEditor = `[...document.querySelectorAll('[data-slate-node="element"]')]
  .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
  .join('\\n')`;

/**
 * Changes the logged-in writer's password as the writer does: 系统设置, 账号与绑定, 修改密码, the
 * code the stand-in service issued for `email`, the new password twice. Resolves once the page
 * says that it changed (and has logged out).
 */
export async function changePasswordInSettings(
  host: Host,
  xid: string,
  service: { codeFor(email: string): string | undefined },
  email: string,
  password: string,
): Promise<void> {
  await clickUntil(host, xid, showing('系统设置', '[data-testid="side-menu"]'), `return !!document.querySelector('[data-testid="setting-menu"]');`);
  await clickUntil(host, xid, showing('账号与绑定', '[data-testid="setting-menu"]'), `return !!document.querySelector('[data-testid="screen-Account"]');`);
  await clickUntil(host, xid, showing('修改密码', '[data-testid="screen-Account"]'), `return !!document.querySelector('[data-testid="screen-SecureVerification"]');`);
  await clickUntil(host, xid, showing('验证码', '[data-testid="screen-SecureVerification"]'), `return !!${showing('验证码发送成功！')};`);
  await typeInto(host, xid, '请输入验证码', service.codeFor(email)!);
  await clickUntil(host, xid, showing('下一步'), `return !!document.querySelector('[data-testid="screen-SettingPassword"]');`);
  await typeInto(host, xid, '请输入新的密码', password);
  await typeInto(host, xid, '请再次输入新的密码', password);
  await clickUntil(host, xid, showing('确定', '[data-testid="screen-SettingPassword"]'), `return !!${showing('密码修改成功，请重新登录！')};`);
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

/** Resolves in the page once a timer set after every menu's 300 ms press lock has fired. */
const pastClickLock = 'await new Promise((resolve) => setTimeout(resolve, 400)); return null;';

/**
 * Beside the open editor: adds a chapter to the volume `volume` of the side list through the
 * volume's right-click menu, under the name the name dialog proposes, and waits until the side
 * list shows it as `name`. The editor stays on its chapter.
 */
export async function addChapterBySideList(host: Host, xid: string, volume: string, name: string): Promise<void> {
  const inSideBar = (text: string) => showing(text, '[data-testid="chapter-side-bar"]');
  const nameField = `document.querySelector('input[placeholder="请输入章节名称"]')`;
  // The volume's menu ignores presses for 300 ms after it opens or closes, and a press it ignored
  // is not made again here (no sign tells it was ignored): the lock is waited out on the page's
  // own clock, whose later timer fires only after the lock's.
  await host.eval(pastClickLock);
  await clickUntil(host, xid, inSideBar(volume), `return !!${showing('新建章节')};`, '3');
  await host.eval(pastClickLock);
  await clickUntil(host, xid, showing('新建章节'), `return !!${nameField};`);
  await until(host, `return ${nameField}.value === ${JSON.stringify(name)};`);
  await host.eval(`${nameField}.focus(); return null;`);
  await xdotool('key', 'Return');
  await until(host, `return !${nameField} && !!${inSideBar(name)};`);
}
