// Front-end unit tests: page code beside its sources, and the host's page scripts under framework/.
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';
import { sharedConfig } from './vite.config.ts';

export default defineConfig({
  ...sharedConfig,
  root: fileURLToPath(new URL('.', import.meta.url)),
  plugins: [react()],
  test: {
    environment: 'jsdom',
    include: ['web/**/*.test.{ts,tsx}', 'framework/**/*.test.ts'],
    exclude: ['**/node_modules/**', '.build/**', 'e2e/**'],
    restoreMocks: true,
    unstubGlobals: true,
  },
});
