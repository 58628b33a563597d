// A set of ids kept under one settings key as a JSON list, such as the unfolded groups of a list.
// Absent, or anything but a list (written by hand or by an older build), counts as empty.
import { KeyValueStore } from '../foundation/keyValueStore';

const none: readonly string[] = Object.freeze([]);

const asIdList = (value: unknown): readonly string[] => (Array.isArray(value) ? value : none);

/** The stored ids, observed. */
export function useStoredIdList(key: string): readonly string[] {
  const [ids] = KeyValueStore.useObjectWithDefault<readonly string[]>(key, none);
  return asIdList(ids);
}

/** Adds the id (last) when it is missing and removes it when it is there. */
export function toggleStoredId(key: string, id: string): void {
  const ids = asIdList(KeyValueStore.getObjectWithDefault<unknown>(key, none));
  KeyValueStore.set(key, JSON.stringify(ids.includes(id) ? ids.filter((other) => other !== id) : [...ids, id]));
}
