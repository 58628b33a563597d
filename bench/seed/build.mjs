// Builds writersDatabase.ts with the page's own pipeline into one script that the host's test
// driver can evaluate in the page: afterwards `window.benchSeed.seedWritersDatabase` is there.
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';
import { build } from 'vite';

const root = fileURLToPath(new URL('../..', import.meta.url));

/** The script's text, ending in `return null;` for the driver's eval. */
export async function seedScript() {
  const output = await build({
    configFile: join(root, 'vite.config.ts'),
    logLevel: 'error',
    define: { 'process.env.NODE_ENV': JSON.stringify('production') },
    build: {
      outDir: join(root, '.build/bench-seed'),
      emptyOutDir: false,
      write: false,
      minify: false,
      lib: { entry: join(root, 'bench/seed/writersDatabase.ts'), formats: ['iife'], name: 'benchSeed' },
      rolldownOptions: { shimMissingExports: true },
    },
  });
  const [{ output: [chunk] }] = Array.isArray(output) ? output : [output];
  return `${chunk.code}; window.benchSeed = benchSeed; return null;`;
}
