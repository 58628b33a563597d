// The deployment values (addresses, broker credentials of the app, envelope permutations) come
// from the same file the client builds with, so the two can never disagree.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

// Joined as a path rather than `new URL(…, import.meta.url)`: the build tool rewrites that form into
// a page address when a jsdom test imports this module.
const defaultPath = join(dirname(fileURLToPath(import.meta.url)), '../config/deployment.dev.json');

export function loadDeployment(path = process.env.DEPLOYMENT_CONFIG || defaultPath) {
  return JSON.parse(readFileSync(path, 'utf8'));
}
