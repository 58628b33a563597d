// Before the host closes the window, restarts or installs an update, it asks the page to save
// and waits for the answer. The page runs every registered saver; when one failed, nothing is
// lost in silence: the page keeps the window open and asks the writer.
//
// The host takes a page that says nothing for a while as hung and ends without it, so the page
// tells it every second that it is still at work until it answers; and as soon as storage refuses
// a write, it tells the host that it holds text that is not stored, so that however long its answer
// takes (a long chapter, a loaded machine), the program does not end without the question.
import { DatabaseHealth, refusesWrites, type DatabaseStatus } from '../data/databaseStatus';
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

/** How often the page tells the host, until it answers, that it is still at work. */
const stillWorkingEveryMs = 1_000;

let installed = false;

function stillWorking(): void {
  invoke('plugin:app|exit_pending').catch((error) => console.error('before-exit: cannot ask for time', error));
}

async function answer(request: ExitRequest, ask: AskToGoOnUnsaved): Promise<void> {
  stillWorking();
  const working = setInterval(stillWorking, stillWorkingEveryMs);
  let saved: boolean;
  try {
    // A key already delivered may not have reached the editor yet; the saving starts once it has.
    await keysApplied(request.keys ?? 0);
    saved = await BeforeExit.saveAll();
  } finally {
    clearInterval(working);
  }
  if (saved) {
    await invoke('plugin:app|exit_ready');
    return;
  }
  // The host keeps the window open, without its time-out, until the writer has answered.
  await invoke('plugin:app|exit_held');
  const goOn = await new Promise<boolean>((resolve) => ask(() => resolve(true), () => resolve(false)));
  await invoke(goOn ? 'plugin:app|exit_ready' : 'plugin:app|exit_cancelled');
}

/** Tells the host whenever the page starts or stops holding text that storage refused. */
function reportRefusedText(): void {
  let told = false;
  const tell = (status: DatabaseStatus) => {
    const unsaved = refusesWrites(status);
    if (unsaved === told) return;
    told = unsaved;
    invoke('plugin:app|unsaved_text', { unsaved }).catch((error) => console.error('before-exit: cannot report unsaved text', error));
  };
  DatabaseHealth.subscribe(tell);
  tell(DatabaseHealth.status);
}

/**
 * Answers the host's "shell://before-exit" once every saver has finished; when one failed, asks
 * the writer with `ask` first. Desktop host only.
 */
export function installExitHandshake(ask: AskToGoOnUnsaved): void {
  if (installed || !isDesktopApp()) return;
  installed = true;
  reportRefusedText();
  listen<ExitRequest>('shell://before-exit', ({ payload }) => {
    answer(payload, ask).catch((error) => console.error('before-exit: cannot answer the host', error));
  }).catch((error) => console.error('before-exit: cannot listen', error));
}
