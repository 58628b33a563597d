// What the browser benchmarks share: their command-line numbers, the median of runs, Chromium's
// launch, the build of the test page they measure and a loopback server for it.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build, loadConfigFromFile } from 'vite';

const repoRoot = fileURLToPath(new URL('..', import.meta.url));

/** The middle value of `values` (the upper one of an even count). */
export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Stops the benchmark because it cannot measure: a bad option or a missing build. */
export function fail(message) {
  console.error(message);
  process.exit(2);
}

/** The positive whole number after `--name` on the command line, or `fallback` when it is not given. */
export function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  if (at < 0) return fallback;
  const value = Number(process.argv[at + 1]);
  if (!Number.isInteger(value) || value <= 0) fail(`--${name} needs a positive whole number`);
  return value;
}

/** Debian's Chromium (or CHROMIUM_PATH), headless and quiet, on the profile folder `profile`. */
export function launchChromium(profile, options = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    ...options,
  });
}

/**
 * Builds the test page whose harness config (`configFile`, from the repository's root, e.g.
 * e2e/fixtures/stats-harness/vite.config.ts) describes it, exactly as the browser tests build it:
 * loading the config writes the page, and the build goes where the config says. Resolves to that
 * folder.
 */
export async function buildHarness(configFile) {
  const { config } = await loadConfigFromFile({ command: 'build', mode: 'production' }, join(repoRoot, configFile));
  await build({ ...config, configFile: false });
  return config.build.outDir;
}

const contentTypes = { '.js': 'text/javascript', '.css': 'text/css', '.html': 'text/html; charset=utf-8' };

/** Serves the built test page in `dir` on loopback; resolves to the URL of `page` and the server. */
export async function servePage(dir, page) {
  const server = createServer((req, res) => {
    const file = join(dir, new URL(req.url ?? '/', 'http://x').pathname);
    try {
      if (!statSync(file).isFile()) throw new Error();
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': contentTypes[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/${page}`, server };
}

/** Builds the harness page of `configFile` (see `buildHarness`) and serves it (see `servePage`). */
export async function serveHarness(configFile) {
  return servePage(await buildHarness(configFile), 'index.html');
}
