// The deployment values (addresses, broker credentials of the app, envelope permutations) come
// from the same file the client builds with, so the two can never disagree.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const defaultPath = fileURLToPath(new URL('../config/deployment.dev.json', import.meta.url));

export function loadDeployment(path = process.env.DEPLOYMENT_CONFIG || defaultPath) {
  return JSON.parse(readFileSync(path, 'utf8'));
}
