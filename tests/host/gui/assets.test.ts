// The built page's files as the real host serves them from its asset table: every file under
// /assets/ (the split-off code, the kit's pictures and animations, the animation renderer) with its
// exact bytes and a content type the page can rely on.
import { readdirSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { hostForTests } from './support/host.ts';

const built = fileURLToPath(new URL('../../../.build/web/assets/', import.meta.url));
const files = readdirSync(built).map((name) => ({ path: `/assets/${name}`, size: statSync(join(built, name)).size }));

const types: Record<string, string> = {
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.png': 'image/png',
  '.jpeg': 'image/jpeg',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
};

describe('the asset table in the host', () => {
  const run = hostForTests();

  it('serves every built file under its path with its bytes and content type', async () => {
    const served = await run.host.eval<{ path: string; status: number; size: number; type: string | null }[]>(`
      const files = ${JSON.stringify(files.map((file) => file.path))};
      return Promise.all(files.map(async (path) => {
        const response = await fetch(path);
        return { path, status: response.status, size: (await response.arrayBuffer()).byteLength, type: response.headers.get('content-type') };
      }));`);
    expect(served).toEqual(files.map(({ path, size }) => ({ path, status: 200, size, type: types[extname(path)] })));
  });

  it('loads the split-off code as modules and compiles the animation renderer as it streams in', async () => {
    const chunks = files.map((file) => file.path).filter((path) => path.endsWith('.js'));
    const renderer = files.find((file) => file.path.endsWith('.wasm'))!.path;
    const outcome = await run.host.eval<string[]>(`
      const outcomes = [];
      for (const chunk of ${JSON.stringify(chunks)}) {
        try {
          await import(chunk);
          outcomes.push(chunk + ' loaded');
        } catch (error) {
          outcomes.push(chunk + ' ' + error);
        }
      }
      try {
        await WebAssembly.compileStreaming(fetch(${JSON.stringify(renderer)}));
        outcomes.push('renderer compiled');
      } catch (error) {
        outcomes.push('renderer ' + error);
      }
      return outcomes;`);
    expect(outcome).toEqual([...chunks.map((chunk) => `${chunk} loaded`), 'renderer compiled']);
  });
});
