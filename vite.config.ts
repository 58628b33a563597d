// Builds the page (web/) into .build/web, which the host build compresses into its asset table.
// Nothing here reaches the network: every import is resolved from node_modules or the repo.
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig, type UserConfig } from 'vite';

const repoRoot = fileURLToPath(new URL('.', import.meta.url));

/** Resolution and globals shared by the page build and the unit tests (vitest.config.ts). */
export const sharedConfig = {
  resolve: {
    alias: [{ find: /^react-native$/, replacement: 'react-native-web' }],
    // `.web.*` first, so a module's web variant wins over its native one.
    extensions: ['.web.tsx', '.web.ts', '.web.js', '.web.jsx', '.tsx', '.ts', '.mjs', '.js', '.mts', '.jsx', '.json'],
  },
  // Some React Native libraries read `global`; in a page it is `globalThis`.
  define: { global: 'globalThis' },
} satisfies UserConfig;

export default defineConfig({
  ...sharedConfig,
  root: `${repoRoot}web`,
  base: '/',
  publicDir: `${repoRoot}web/public`,
  plugins: [react()],
  build: {
    outDir: `${repoRoot}.build/web`,
    emptyOutDir: true,
    // One script and one style sheet: the page names exactly these two, and the bundle is one module.
    // WebKitGTK and Chromium support module preload natively, so no polyfill is bundled.
    modulePreload: { polyfill: false },
    rolldownOptions: { output: { codeSplitting: false } },
    reportCompressedSize: false,
  },
});
