// A module of the page's own source as one script for the host's page, built by the page's own
// pipeline: tests run the app's real page code against the real host without a screen for it.
import { fileURLToPath } from 'node:url';
import { build, type Rolldown } from 'vite';
import appConfig, { sharedConfig } from '../../../../vite.config.ts';

/** A script that puts the exports of `web/<path>` on `window[name]`; evaluate it with `Host.eval`. */
export async function pageModuleScript(path: string, name: string): Promise<string> {
  const entry = fileURLToPath(new URL(`../../../../web/${path}`, import.meta.url));
  const output = (await build({
    ...sharedConfig,
    configFile: false,
    logLevel: 'error',
    // The app's own plugins and interop settings, so that modules drawing with the UI kit build too.
    plugins: appConfig.plugins,
    legacy: appConfig.legacy,
    // A library build leaves this to its user; the page has no `process`.
    define: { ...sharedConfig.define, 'process.env.NODE_ENV': JSON.stringify('production') },
    build: {
      write: false,
      minify: false,
      lib: { entry, formats: ['iife'], name },
      rolldownOptions: { shimMissingExports: true },
    },
  })) as Rolldown.RolldownOutput[];
  return `${output[0].output[0].code}; window.${name} = ${name}; return null;`;
}
