// What the browser benchmarks share: their command-line numbers, Chromium's launch and a loopback
// server for the test page they measure.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { chromium } from 'playwright-core';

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
