// Earlier versions of a chapter and how the version view pairs and compares them: each version with
// the one just older than it, an absent text counting as empty.
import dayjs, { type ConfigType } from 'dayjs';
import DiffMatchPatch from 'diff-match-patch';

export interface Version {
  /** A time the date library reads: epoch milliseconds, a Date or a date string. */
  createdAt: ConfigType;
  content?: string | null;
}

/** Deleted (-1), equal (0) or inserted (1) text, from the older version to the newer. */
export type DiffSegment = [operation: -1 | 0 | 1, text: string];

export const VERSION_TIME_FORMAT = 'YYYY-MM-DD HH:mm:ss';

export const formatVersionTime = (version: Version): string => dayjs(version.createdAt).format(VERSION_TIME_FORMAT);

/** The selected version and its base, the next (older) one in a newest-first list; either may be absent. */
export function comparedPair<V extends Version>(data: readonly V[], index: number): { selected?: V; base?: V } {
  return { selected: data[index], base: data[index + 1] };
}

export const comparisonLabel = (base: Version | undefined): string => `对比版本：${base ? formatVersionTime(base) : '无'}`;

/** diff-match-patch with its default settings (one second time-out), no clean-up afterwards. */
export function diffVersions(base: string | null | undefined, selected: string | null | undefined): DiffSegment[] {
  return new DiffMatchPatch().diff_main(base ?? '', selected ?? '') as DiffSegment[];
}
