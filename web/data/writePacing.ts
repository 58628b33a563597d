// While storage refuses writes, every attempt to write hands IndexedDB all that is not stored yet,
// only to have it refused again: with a long chapter and its backups, megabytes of the page's time
// every half second, when the database writes on its timer. So after a refusal the next attempt
// waits, twice as long after each further refusal; an attempt due earlier meets the same refusal at
// once, without writing anything. Once space is freed, a write succeeds within the longest wait.

/** The wait after the first refusal. */
export const FIRST_RETRY_MS = 1_000;
/** The longest wait between two attempts. */
export const LONGEST_RETRY_MS = 16_000;

export class WritePacing {
  private refusal: { error: Error; retryAt: number; waited: number } | null = null;

  /** The refusal that an attempt at `now` meets without writing, or null when it is to write. */
  refusalAt(now: number): Error | null {
    return this.refusal && now < this.refusal.retryAt ? this.refusal.error : null;
  }

  /** Storage refused a write at `now`. */
  refused(error: Error, now: number): void {
    const waited = this.refusal ? Math.min(this.refusal.waited * 2, LONGEST_RETRY_MS) : FIRST_RETRY_MS;
    this.refusal = { error, retryAt: now + waited, waited };
  }

  /** Storage took a write; or the next attempt is to write whatever the last one met. */
  reset(): void {
    this.refusal = null;
  }
}
