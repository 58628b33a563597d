// Before the host closes the window, restarts or installs an update, it asks the page to save
// and waits a few seconds for the answer. The page runs every registered saver; when one failed,
// nothing is lost in silence: the page keeps the window open and asks the writer.
import { BeforeExit } from '../foundation/beforeExit';
import { invoke, isDesktopApp, keyPressesHandled, listen } from './host';

/** Asks the writer whether to go on although text is not stored; calls one of the two. */
export type AskToGoOnUnsaved = (goOn: () => void, stay: () => void) => void;

interface ExitRequest {
  reason: string;
  /** The key presses the host has delivered to the page so far. */
  keys?: number;
}

/**
 * How long the page waits for a key the host delivered but the page never sees (a key that went
 * to a frame of another page inside it), counted from the last key it did see. A page starved of
 * processor time by a busy machine takes a while for each key.
 */
const keyWaitMs = 3_000;
/** How often the page tells the host, while it waits for keys, that it is still at work. */
const stillWorkingEveryMs = 1_000;

let installed = false;

/** Gives the page the host's full time-out again for what is left to do. */
function stillWorking(): void {
  invoke('plugin:app|exit_pending').catch((error) => console.error('before-exit: cannot ask for time', error));
}

/**
 * Resolves once the page has handled `count` key presses and applied the last one. The host
 * hands keys to the page one at a time: a close pressed right after fast typing reaches the
 * page before the last keys do, and saving then would leave them out. A busy page may take
 * longer for them than the host waits, so it tells the host that it is still at work.
 */
function keysApplied(count: number): Promise<void> {
  if (keyPressesHandled() >= count) return Promise.resolve();
  return new Promise((resolve) => {
    const ticking = setInterval(stillWorking, stillWorkingEveryMs);
    let giveUp = setTimeout(() => done(), keyWaitMs);
    const done = () => {
      window.removeEventListener('keydown', onKey, true);
      clearInterval(ticking);
      clearTimeout(giveUp);
      // The saving starts now.
      stillWorking();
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

async function answer(request: ExitRequest, ask: AskToGoOnUnsaved): Promise<void> {
  await keysApplied(request.keys ?? 0);
  if (await BeforeExit.saveAll()) {
    await invoke('plugin:app|exit_ready');
    return;
  }
  // The host keeps the window open, without its time-out, until the writer has answered.
  await invoke('plugin:app|exit_held');
  const goOn = await new Promise<boolean>((resolve) => ask(() => resolve(true), () => resolve(false)));
  await invoke(goOn ? 'plugin:app|exit_ready' : 'plugin:app|exit_cancelled');
}

/**
 * Answers the host's "shell://before-exit" once every saver has finished; when one failed, asks
 * the writer with `ask` first. Desktop host only.
 */
export function installExitHandshake(ask: AskToGoOnUnsaved): void {
  if (installed || !isDesktopApp()) return;
  installed = true;
  listen<ExitRequest>('shell://before-exit', ({ payload }) => {
    answer(payload, ask).catch((error) => console.error('before-exit: cannot answer the host', error));
  }).catch((error) => console.error('before-exit: cannot listen', error));
}
