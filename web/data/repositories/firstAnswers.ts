// Answers read before a screen's first render, so that it renders once, with its data, instead of
// empty first. Each is handed, once, to the first hook that asks for it in that database; an answer
// that arrives after that hook has mounted is dropped, as the hook is reading its own by then.
import type { Database } from '@nozbe/watermelondb';
import { isEqual } from 'lodash';

const TAKEN = Symbol('taken');
const answers = new WeakMap<Database, Map<string, unknown>>();

function slotsOf(database: Database): Map<string, unknown> {
  let slots = answers.get(database);
  if (!slots) answers.set(database, (slots = new Map()));
  return slots;
}

export function keepFirstAnswer(database: Database, key: string, value: unknown): void {
  const slots = slotsOf(database);
  if (slots.get(key) !== TAKEN) slots.set(key, value);
}

/** The answer kept under `key`, if one came before; from now on none is kept for it. */
export function takeFirstAnswer<V>(database: Database, key: string): V | undefined {
  const slots = slotsOf(database);
  const value = slots.get(key);
  slots.set(key, TAKEN);
  return value === TAKEN ? undefined : (value as V | undefined);
}

/**
 * A state update to `next` that keeps the value held when the two are equal. An observed query's
 * first emission repeats, as new copies, the answer a hook started from; taking it would render
 * the screen again, just before its first paint, for nothing.
 */
export const keepIfEqual =
  <V>(next: V) =>
  (current: V): V =>
    isEqual(current, next) ? current : next;
