// The Editor screen in the real host: text typed with real key presses and the window closed
// right away, before the autosave's next tick and before the database's own delayed write, is
// there when the program starts again, because the host lets the page save and flush first.
import { describe, expect, it } from 'vitest';
import { Host, isolatedHome, sleep, xdotool } from './support/host.ts';

/** Evaluates `body` in the page until it returns something truthy, and returns that. */
async function until<T>(host: Host, body: string): Promise<T> {
  for (;;) {
    const result = await host.eval<T>(body);
    if (result) return result;
    await sleep(100);
  }
}

/** Clicks into the editor until it has the focus: the book's screen may still be sliding in. */
async function clickIntoEditor(host: Host, xid: string): Promise<void> {
  for (;;) {
    const [x, y] = await host.eval<[number, number]>(`
      const box = document.querySelector('[data-slate-editor]').getBoundingClientRect();
      return [Math.round(box.left + box.width / 2), Math.round(box.top + 20)];`);
    await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
    if (await host.eval(`return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`)) return;
    await sleep(100);
  }
}

const editorReady = `return !!document.querySelector('[data-testid="screen-Editor"]:not([aria-busy="true"]) [data-slate-editor]');`;
const fixtureButton = `[...document.querySelectorAll('[role="button"]')].find((b) => b.textContent === '创建示例书籍')`;

/** Everything the page's IndexedDB databases hold, as text. */
const storedData = `
  const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
  const parts = [];
  for (const { name } of await indexedDB.databases()) {
    const db = await request(indexedDB.open(name));
    for (const store of db.objectStoreNames) parts.push(JSON.stringify(await request(db.transaction(store).objectStore(store).getAll())));
    db.close();
  }
  return parts.join('\\n');`;

describe('the editor in the host', () => {
  it('keeps what was typed just before the window was closed', async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      await until(host, `return !!${fixtureButton};`);
      await host.eval(`${fixtureButton}.click(); return null;`);
      await until(host, editorReady);

      const xid = String((await host.geometry()).xid);
      await xdotool('windowfocus', '--sync', xid);
      await clickIntoEditor(host, xid);
      await xdotool('type', '--delay', '20', 'typed just before closing');
      await until(host, `return document.querySelector('[data-slate-editor]').textContent.includes('typed just before closing');`);
      // The editor hides the title bar in the desktop layout; its close button still closes the window.
      await host.eval(`setTimeout(() => document.querySelector('[data-titlebar-control="close"]').click(), 0); return null;`);
      expect(await host.exited).toBe(0);

      const again = await Host.start({ env: home.env });
      try {
        await until(again, `return !!document.querySelector('[data-testid="screen-BookShelf"]');`);
        expect(await again.eval<string>(storedData)).toContain('typed just before closing');
      } finally {
        await again.stop();
      }
    } finally {
      home.remove();
    }
  });
});
