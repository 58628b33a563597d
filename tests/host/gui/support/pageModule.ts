// A module of the page's own source as one script for the host's page, built by the page's own
// pipeline: tests run the app's real page code against the real host without a screen for it.
import { fileURLToPath } from 'node:url';
import { build, type Rolldown } from 'vite';
import { sharedConfig } from '../../../../vite.config.ts';

/** A script that puts the exports of `web/<path>` on `window[name]`; evaluate it with `Host.eval`. */
export async function pageModuleScript(path: string, name: string): Promise<string> {
  const entry = fileURLToPath(new URL(`../../../../web/${path}`, import.meta.url));
  const output = (await build({
    ...sharedConfig,
    configFile: false,
    logLevel: 'error',
    build: { write: false, minify: false, lib: { entry, formats: ['iife'], name } },
  })) as Rolldown.RolldownOutput[];
  return `${output[0].output[0].code}; window.${name} = ${name}; return null;`;
}
