// Test-only pages (never part of the app bundle), built with the page's own pipeline so that what
// they mount compiles exactly as in the app, and served on loopback.
import { fileURLToPath } from 'node:url';
import { build, type InlineConfig, type UserConfig } from 'vite';
import appConfig, { sharedConfig } from '../../vite.config.ts';
import { serveStatic, type StaticServer } from './server.ts';

const repoRoot = fileURLToPath(new URL('../../', import.meta.url));

export interface Harness {
  config: UserConfig;
  outDir: string;
  page: string;
}

/** A harness whose `page` (an HTML file in `root`) builds into .build/e2e/<name>. */
export function harness(name: string, root: string, page: string): Harness {
  const outDir = `${repoRoot}.build/e2e/${name}`;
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
      rolldownOptions: { input: `${root}${page}`, shimMissingExports: true },
      reportCompressedSize: false,
    },
  };
  return { config, outDir, page };
}

/** Builds the harness and serves it; `url` is its page. */
export async function serveHarness({ config, outDir, page }: Harness): Promise<{ server: StaticServer; url: string }> {
  await build({ ...(config as InlineConfig), configFile: false });
  const server = await serveStatic(outDir);
  return { server, url: server.url(`/${page}`) };
}
