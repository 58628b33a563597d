// Before the host closes the window, restarts or installs an update, it asks the page to save
// and waits a few seconds for the answer. Whatever holds unsaved work (the open chapter, the
// database's pending writes) registers a saver here.
import { invoke, isDesktopApp, listen } from './host';

type Saver = () => Promise<void> | void;

const savers = new Set<Saver>();
let installed = false;

async function saveAll(): Promise<void> {
  // One failing saver must not keep the others from running, nor the host from going on.
  await Promise.allSettled([...savers].map(async (save) => save()));
}

export const BeforeExit = {
  /** Registers a saver; returns the function that removes it again. */
  register(saver: Saver): () => void {
    savers.add(saver);
    return () => savers.delete(saver);
  },

  /** Answers the host's "shell://before-exit" once every saver has finished. Desktop host only. */
  install(): void {
    if (installed || !isDesktopApp()) return;
    installed = true;
    listen('shell://before-exit', () => {
      saveAll().then(() => invoke('plugin:app|exit_ready'));
    }).catch((error) => console.error('before-exit: cannot listen', error));
  },
};
