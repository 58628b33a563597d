// How far a saved text is from the chapter's newest backup: inserted plus deleted characters.
// A new backup is taken from BACKUP_THRESHOLD changed characters on.
import DiffMatchPatch from 'diff-match-patch';

export const BACKUP_THRESHOLD = 50;
export const BACKUPS_KEPT = 30;

const differ = new DiffMatchPatch();
// The diff runs on the page's thread during a save; past this budget it gives up on a minimal
// answer, which can only overstate the change (an extra backup, never a missing one).
differ.Diff_Timeout = 0.03;

/**
 * Whether `next` differs from `previous` by at least BACKUP_THRESHOLD changed UTF-16 code
 * units. When the lengths alone differ by that much no diff is needed.
 */
export function changedEnoughForBackup(next: string | null | undefined, previous: string | null | undefined): boolean {
  const a = next ?? '';
  const b = previous ?? '';
  if (Math.abs(a.length - b.length) >= BACKUP_THRESHOLD) return true;
  if (a === b) return false;
  return changeSize(a, b) >= BACKUP_THRESHOLD;
}

/** The sum of the lengths of the inserted and deleted segments of the diff from `b` to `a`. */
export function changeSize(a: string, b: string): number {
  let size = 0;
  for (const [operation, segment] of differ.diff_main(a, b)) if (operation !== DiffMatchPatch.DIFF_EQUAL) size += segment.length;
  return size;
}
