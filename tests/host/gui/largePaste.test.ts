// A paste of 2,000,000 characters into a chapter in the real host, with real keys: after it the
// window's own close button, pressed with the real pointer, ends the program, and the next start
// shows the chapter whole. Nothing here is timed: each step waits for what it needs, however long
// a busy machine takes.
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { copyAsAnotherProgram, Host, isolatedHome, xdotool } from './support/host.ts';
import { clickUntil, createAndOpenBook, editorReady, showing, until } from './support/shelf.ts';

/** 2,000 lines of about 1,000 characters, each starting with its number. */
const screenshotDir = fileURLToPath(new URL('../../../.build/screenshots/', import.meta.url));

const pasted = Array.from({ length: 2_000 }, (_, index) => `第${index + 1}行` + '天地玄黄宇宙洪荒'.repeat(125))
  .map((line) => line.slice(0, 999))
  .join('\n');

/** The editor's paragraphs joined by line feeds. */
const textInEditor = `[...document.querySelectorAll('[data-slate-node="element"]')]
  .map((paragraph) => [...paragraph.querySelectorAll('[data-slate-string]')].map((leaf) => leaf.textContent).join(''))
  .join('\\n')`;

/** A 32-bit FNV-1a over the UTF-16 units, the same in the page and here. */
function fingerprint(text: string): number {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return hash;
}
const shownFingerprint = `const text = ${textInEditor}; return { length: text.length, hash: (${fingerprint.toString()})(text) };`;

/** Presses the editor's own close button with the real pointer; resolves to the exit code. */
async function closeByButton(host: Host, xid: string): Promise<number | null> {
  const [x, y] = await until<[number, number]>(host, `
    const box = document.querySelector('[data-testid="window-close"]')?.getBoundingClientRect();
    return box && box.width > 0 ? [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)] : null;`);
  await xdotool('mousemove', '--window', xid, String(x), String(y), 'click', '1');
  return host.exited;
}

const cover = (name: string) => `[...document.querySelectorAll('[data-testid="screen-BookShelf"] div')]
  .find((d) => d.style.cursor === 'pointer' && d.textContent === ${JSON.stringify(name)})`;

describe('a 2,000,000-character paste in the host', () => {
  it('is stored whole, and the close button then ends the program', { timeout: 1_800_000 }, async () => {
    const home = isolatedHome();
    try {
      const host = await Host.start({ env: home.env });
      const { xid } = await createAndOpenBook(host, 'Long');
      await clickUntil(host, xid, `document.querySelector('[data-slate-editor]')`, `return document.activeElement?.hasAttribute('data-slate-editor') ?? false;`);
      await xdotool('type', '--delay', '20', 'top.');
      await until(host, `return ${textInEditor}.endsWith('top.');`);
      // The editor indents an empty chapter when it takes the focus: the text so far is its own.
      const expected = `${await host.eval<string>(`return ${textInEditor};`)}${pasted}QRS`;
      await copyAsAnotherProgram(host, pasted);
      await xdotool('key', 'ctrl+v');
      await xdotool('type', '--delay', '20', 'QRS');
      await until(host, `return ${textInEditor}.endsWith(${JSON.stringify(pasted.slice(-20) + 'QRS')});`, 1_200_000);
      await xdotool('key', 'ctrl+s');
      await until(host, `return !!${showing('保存成功')};`, 1_200_000);
      mkdirSync(screenshotDir, { recursive: true });
      await host.screenshot(`${screenshotDir}large-paste.png`);
      expect(await closeByButton(host, xid)).toBe(0);

      const again = await Host.start({ env: home.env });
      const xidAgain = String((await again.geometry()).xid);
      await until(again, `return !!${cover('Long')};`, 600_000);
      await clickUntil(again, xidAgain, cover('Long'), `return !!document.querySelector('[data-slate-editor]');`);
      await until(again, editorReady, 1_200_000);
      await until(again, `return ${textInEditor}.endsWith('QRS');`, 1_200_000);
      // The editor draws a long chapter in slices, the end first: every paragraph is there once drawn.
      const paragraphs = expected.split('\n').length;
      await until(again, `return document.querySelectorAll('[data-slate-node="element"]').length === ${paragraphs};`, 1_200_000);
      expect(await again.eval(shownFingerprint)).toEqual({ length: expected.length, hash: fingerprint(expected) });
      expect(await closeByButton(again, xidAgain)).toBe(0);
    } finally {
      home.remove();
    }
  });
});
