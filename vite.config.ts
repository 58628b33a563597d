// Builds the page (web/) into .build/web, which the host build compresses into its asset table.
// Nothing here reaches the network: every import is resolved from node_modules or the repo.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig, transformWithOxc, type Plugin, type UserConfig } from 'vite';

const repoRoot = fileURLToPath(new URL('.', import.meta.url));

/** Resolution and globals shared by the page build and the unit tests (vitest.config.ts). */
export const sharedConfig = {
  resolve: {
    alias: [
      { find: /^react-native$/, replacement: 'react-native-web' },
      // react-native-svg's web build reads bundled assets from React Native's registry; on the web
      // react-native-web keeps that registry.
      {
        find: /^@react-native\/assets-registry\/registry$/,
        replacement: 'react-native-web/dist/modules/AssetRegistry/index.js',
      },
      // The deployment values (service addresses, app credentials); the same file the host build
      // takes as its DEPLOYMENT_CONFIG.
      {
        find: /^@deployment$/,
        replacement: resolve(repoRoot, process.env.DEPLOYMENT_CONFIG ?? 'config/deployment.dev.json'),
      },
    ],
    // `.web.*` first, so a module's web variant wins over its native one.
    extensions: ['.web.tsx', '.web.ts', '.web.js', '.web.jsx', '.tsx', '.ts', '.mjs', '.js', '.mts', '.jsx', '.json'],
  },
  // Some React Native libraries read `global`; in a page it is `globalThis`.
  // React Native libraries also read `__DEV__`, React Native's development flag; the page is a release build.
  define: { global: 'globalThis', __DEV__: 'false' },
} satisfies UserConfig;

/**
 * Libraries the unit tests must transform like the page build does, so that they go through the
 * alias above instead of requiring the `react-native` package, which is not installed.
 */
export const reactNativeLibraries = [/react-native-/, /@react-navigation\//, /@gorhom\//, /react-icomoon/, /flash-calendar/, /@shopify\/flash-list/];

/**
 * Libraries published as untranspiled React Native sources, with JSX in their `.js` files
 * (react-native-circular-progress, the statistics rings): compiled as JSX.
 */
export function jsxInJsLibraries(): Plugin {
  const sources = /node_modules\/react-native-circular-progress\/.*\.js$/;
  return {
    name: 'jsx-in-js-libraries',
    enforce: 'pre',
    async transform(code, id) {
      if (!sources.test(id)) return null;
      const { code: compiled, map } = await transformWithOxc(code, id, { lang: 'jsx', jsx: { runtime: 'automatic' } });
      return { code: compiled, map };
    },
  };
}

export default defineConfig({
  ...sharedConfig,
  root: `${repoRoot}web`,
  base: '/',
  publicDir: `${repoRoot}web/public`,
  plugins: [jsxInJsLibraries(), react()],
  // Our package is "type": "module", so a default import of a CommonJS library would be its whole
  // exports object; libraries compiled from ES modules (react-icomoon, …) mark themselves with
  // `__esModule` and expect their `default` export instead.
  legacy: { inconsistentCjsInterop: true },
  build: {
    outDir: `${repoRoot}.build/web`,
    emptyOutDir: true,
    // The page names one script and one style sheet; what only some screens need (charts, the
    // screenshot library, the animation player, …) is imported dynamically and becomes a chunk of
    // its own, fetched from the asset table when a screen first needs it.
    // WebKitGTK and Chromium support module preload natively, so no polyfill is bundled.
    modulePreload: { polyfill: false },
    rolldownOptions: {
      // React Native libraries import native-only names from `react-native` (TurboModuleRegistry, …)
      // on code paths that never run on the web; react-native-web does not export them.
      shimMissingExports: true,
    },
    reportCompressedSize: false,
  },
});
