// A test-only page (never part of the app bundle), built with the page's own pipeline so that what
// it mounts compiles exactly as in the app.
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { relative } from 'node:path';
import type { UserConfig } from 'vite';
import appConfig, { sharedConfig } from '../../vite.config.ts';
import { repoRoot } from './paths.ts';

export interface Harness {
  config: UserConfig;
  outDir: string;
  page: string;
  /** What `harness` was given, from which the run's main process builds the same page (testBuilds.ts). */
  source: { name: string; dir: string; entry: string };
}

/** The page every harness loads: an empty root for React and the harness's module. */
function writePage(dir: string, title: string, entry: string): void {
  const text = `<!doctype html>
<html lang="zh-CN">
  <head>
    <meta charset="UTF-8" />
    <title>${title}</title>
    <script type="module" src="${relative(dir, entry)}"></script>
  </head>
  <body>
    <div id="root"></div>
  </body>
</html>
`;
  // Every test file that imports the harness writes its page, while another file's build may be
  // reading it: a page already there is left alone, and a new one appears whole.
  const file = `${dir}/index.html`;
  if (existsSync(file) && readFileSync(file, 'utf8') === text) return;
  mkdirSync(dir, { recursive: true });
  writeFileSync(`${file}.${process.pid}`, text);
  renameSync(`${file}.${process.pid}`, file);
}

/**
 * A harness whose module (`entry`, a file in the folder `dir`) builds with its page into
 * .build/e2e/<name>. The page is written at .build/harness-pages/<name>, the build's root.
 */
export function harness(name: string, dir: string, entry = 'harness.tsx'): Harness {
  const root = `${repoRoot}.build/harness-pages/${name}`;
  writePage(root, name, `${dir}${entry}`);
  const outDir = `${repoRoot}.build/e2e/${name}`;
  const page = 'index.html';
  const config: UserConfig = {
    ...sharedConfig,
    root,
    base: '/',
    logLevel: 'error',
    plugins: appConfig.plugins,
    legacy: appConfig.legacy,
    build: {
      outDir,
      emptyOutDir: true,
      rolldownOptions: { input: `${root}/${page}`, shimMissingExports: true },
      reportCompressedSize: false,
    },
  };
  return { config, outDir, page, source: { name, dir, entry } };
}
