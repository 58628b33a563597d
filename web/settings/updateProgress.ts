// What the update button shows while an update runs: a whole percentage when the package's size is
// known, else the megabytes received so far, never NaN or Infinity.

/** Where a started update is. */
export interface UpdateProgressState {
  /** Whole percentage, or null while the size is unknown. */
  percent: number | null;
  received: number;
}

const MEGABYTE = 1024 * 1024;

export function progressLabel({ percent, received }: UpdateProgressState): string {
  if (percent !== null) return `${percent}%`;
  return `${(received / MEGABYTE).toFixed(1)} MB`;
}

/** The share of the button the fill covers; nothing while the size is unknown. */
export function progressFill({ percent }: UpdateProgressState): number {
  return percent ?? 0;
}

/** The label reads in light text once the fill is under more than half of it. */
export function isLabelOnFill(progress: UpdateProgressState | undefined): boolean {
  return progress === undefined || (progress.percent ?? 0) > 50;
}

/** The toast for an update that did not restart the program. */
export function updateOutcomeText(outcome: 'none' | 'failed'): string {
  return outcome === 'none' ? '暂无可安装的更新，请稍后再试！' : '更新失败，请稍后再试！';
}
