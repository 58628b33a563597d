// Before the program closes, restarts or installs an update, the page saves what is not stored yet.
// Whatever holds unsaved work (the open chapter, the database's pending writes) registers a saver
// here; a saver that fails has left text unstored.
type Saver = () => Promise<void> | void;

const savers = new Set<Saver>();

export const BeforeExit = {
  /** Registers a saver; returns the function that removes it again. */
  register(saver: Saver): () => void {
    savers.add(saver);
    return () => savers.delete(saver);
  },

  /** Runs every saver; resolves true when all of them succeeded. */
  async saveAll(): Promise<boolean> {
    // One failing saver must not keep the others from running.
    const results = await Promise.allSettled([...savers].map(async (save) => save()));
    return results.every((result) => result.status === 'fulfilled');
  },
};
