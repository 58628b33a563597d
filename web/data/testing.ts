// For unit tests: a fresh in-memory database per test.
import { DBManager } from './dbManager';

let opened = 0;

/** Opens an empty database of a user of its own (in memory under Node). */
export function openTestDatabase() {
  opened += 1;
  return DBManager.init(`test-${opened}`);
}
