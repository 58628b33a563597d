// The host hands keys to the page one at a time and counts those it has handed over. Work that
// must see every key the writer typed (saving before a close, leaving a chapter) first lets the
// page catch up with that count: a key already delivered may not have reached the editor yet.
import { invoke, isDesktopApp, keyPressesHandled } from './host';

/**
 * How long the page waits for a key the host delivered but the page never sees (a key that went
 * to a frame of another page inside it), counted from the last key it did see. A page starved of
 * processor time by a busy machine takes a while for each key.
 */
const keyWaitMs = 3_000;

/** Resolves once the page has handled `count` key presses and applied the last one. */
export function keysApplied(count: number): Promise<void> {
  if (keyPressesHandled() >= count) return Promise.resolve();
  return new Promise((resolve) => {
    let giveUp = setTimeout(() => done(), keyWaitMs);
    const done = () => {
      window.removeEventListener('keydown', onKey, true);
      clearTimeout(giveUp);
      // The key's text is applied and reported in the rest of the task that handles it.
      setTimeout(resolve, 0);
    };
    const onKey = () => {
      if (keyPressesHandled() >= count) return done();
      clearTimeout(giveUp);
      giveUp = setTimeout(done, keyWaitMs);
    };
    window.addEventListener('keydown', onKey, true);
  });
}

/**
 * Resolves once the page has applied every key press the host has delivered to it so far; at once
 * outside the desktop host. Rejects when the host cannot say how many it delivered.
 */
export async function deliveredKeysApplied(): Promise<void> {
  if (!isDesktopApp()) return;
  await keysApplied(await invoke<number>('plugin:app|key_presses'));
}
