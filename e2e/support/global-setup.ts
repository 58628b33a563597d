// Fails early, with a clear word, when the page has not been built or Chromium is missing.
import { access } from 'node:fs/promises';
import { builtWebDir, chromiumPath } from './paths.ts';

export default async function setup() {
  await access(`${builtWebDir}/index.html`).catch(() => {
    throw new Error(`${builtWebDir}/index.html is missing: run "npm run build:web" before the browser tests`);
  });
  await access(chromiumPath).catch(() => {
    throw new Error(`${chromiumPath} is missing: install Debian's chromium (scripts/bootstrap.sh does)`);
  });
}
