// Before the host closes the window, restarts or installs an update, it asks the page to save
// and waits a few seconds for the answer. The page runs every registered saver; when one failed,
// nothing is lost in silence: the page keeps the window open and asks the writer.
import { BeforeExit } from '../foundation/beforeExit';
import { keysApplied } from './deliveredKeys';
import { invoke, isDesktopApp, listen } from './host';

/** Asks the writer whether to go on although text is not stored; calls one of the two. */
export type AskToGoOnUnsaved = (goOn: () => void, stay: () => void) => void;

interface ExitRequest {
  reason: string;
  /** The key presses the host has delivered to the page so far. */
  keys?: number;
}

/** How often the page tells the host, while it waits for keys, that it is still at work. */
const stillWorkingEveryMs = 1_000;

let installed = false;

/** Gives the page the host's full time-out again for what is left to do. */
function stillWorking(): void {
  invoke('plugin:app|exit_pending').catch((error) => console.error('before-exit: cannot ask for time', error));
}

async function answer(request: ExitRequest, ask: AskToGoOnUnsaved): Promise<void> {
  // A busy page may take longer for the last keys than the host waits, so it tells the host
  // that it is still at work; the saving starts once they are applied.
  await keysApplied(request.keys ?? 0, stillWorking, stillWorkingEveryMs);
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
