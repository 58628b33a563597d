// Steps of the writing road that several real-host tests take: waiting on the page, and creating a
// book from the empty shelf and opening it in the editor.
import { sleep, xdotool, type Host } from './host.ts';

/** Evaluates `body` in the page until it returns something truthy, and returns that. */
export async function until<T>(host: Host, body: string, timeout = 20_000): Promise<T> {
  const end = Date.now() + timeout;
  for (;;) {
    const result = await host.eval<T>(body);
    if (result) return result;
    if (Date.now() > end) throw new Error(`never true: ${body}`);
    await sleep(100);
  }
}

export const editorReady = `return !!document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"]) [data-slate-editor]');`;
const createButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建书籍')`;
const nameField = `document.querySelector('input[placeholder="请输入书籍名称"]')`;

/**
 * On a fresh profile's empty shelf: creates a book named `name` (logged in by a token, as the name
 * dialog asks), typed with real key presses (ASCII: xdotool types other characters unreliably),
 * and opens it from its cover in the editor.
 */
export async function createAndOpenBook(host: Host, name: string): Promise<{ xid: string }> {
  const xid = String((await host.geometry()).xid);
  await until(host, `return !!${createButton};`);
  await host.eval(`localStorage.setItem('ambit\\\\storage-token-key', 'token'); ${createButton}.click(); return null;`);
  await until(host, `return !!${nameField};`);
  await xdotool('windowfocus', '--sync', xid);
  await host.eval(`${nameField}.focus(); return null;`);
  await xdotool('type', '--delay', '20', name);
  await xdotool('key', 'Return');
  // The shelf may draw the cover again while it settles: find and press it in one step.
  await until(host, `
    const cover = [...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
      .find((d) => d.style.cursor === 'pointer' && d.textContent === ${JSON.stringify(name)});
    cover?.click();
    return !!cover;`);
  await until(host, editorReady);
  return { xid };
}
