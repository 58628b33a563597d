// Front-end unit tests: page code beside its sources, and the host's page scripts under framework/.
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';
import { jsxInJsLibraries, reactNativeLibraries, sharedConfig } from './vite.config.ts';

export default defineConfig({
  ...sharedConfig,
  root: fileURLToPath(new URL('.', import.meta.url)),
  // Prefer the libraries' ES module builds: their CommonJS builds require `react-native` directly.
  resolve: { ...sharedConfig.resolve, mainFields: ['module', 'main'] },
  plugins: [jsxInJsLibraries(), react()],
  test: {
    environment: 'jsdom',
    // Deadlines only bound waits: a machine running other builds beside the suite must make it
    // slower, never red. A test or hook that imports the page's libraries first pays for their
    // transform, which took over 40 s at a load of 7 per core.
    testTimeout: 120_000,
    hookTimeout: 120_000,
    include: ['web/**/*.test.{ts,tsx}', 'framework/**/*.test.ts', 'devservice/**/*.test.ts'],
    exclude: ['**/node_modules/**', '.build/**', 'e2e/**'],
    server: { deps: { inline: reactNativeLibraries } },
    restoreMocks: true,
    unstubGlobals: true,
  },
});
