// Book archive benchmark: reading an archive for an import, with every entry inflated within its
// declared size, checked against its CRC-32 and decoded as strict UTF-8, beside a floor measured in
// the same run: the zip library's own unchecked unzip of the same bytes plus a lenient decode.
// Also the export's zipping of the same book. It prints figures and never fails on time.
//
//   reading runs on the page's one thread in one piece, so its time is also the longest task an
//   import holds the page for. Goal: within 2× of the floor.
//
//   node bench/bookArchive.mjs [--chapters 1000] [--text 4000] [--runs 5]
// Runs in Node on the front-end's own archive module, built by the page's pipeline.
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { unzipSync } from 'fflate';
import { build } from 'vite';
import { option } from './support.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const CHAPTERS = option('chapters', 1000);
const TEXT = option('text', 4000);
const RUNS = option('runs', 5);
const GOAL = 2;

// Inside the tree, so that the built module finds the packages it leaves outside.
const outDir = join(root, '.build/bench-archive');
await build({
  configFile: join(root, 'vite.config.ts'),
  logLevel: 'error',
  build: {
    outDir,
    emptyOutDir: true,
    ssr: join(root, 'web/books/bookArchive.ts'),
    rolldownOptions: { output: { entryFileNames: 'bookArchive.mjs' } },
  },
});
const { readBookArchive, writeBookArchive } = await import(pathToFileURL(join(outDir, 'bookArchive.mjs')).href);
rmSync(outDir, { recursive: true, force: true });

// A book of CHAPTERS chapters of TEXT characters in 10 volumes: common ideographs drawn at random
// with punctuation and paragraph breaks, which compresses about as well as prose does.
const id = (n) => `00000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
let seed = 1;
const random = (below) => ((seed = (seed * 1103515245 + 12345) % 2 ** 31), seed % below);
const character = () => {
  const roll = random(40);
  if (roll === 0) return '\n';
  if (roll < 4) return '，。？！“”'[random(6)];
  return String.fromCharCode(0x4e00 + random(3000));
};
const prose = (length) => Array.from({ length }, character).join('');
const files = Array.from({ length: CHAPTERS }, (_, n) => ({
  path: `书_(${id(0)})/第${Math.floor(n / (CHAPTERS / 10)) + 1}卷_(${id(1 + Math.floor(n / (CHAPTERS / 10)))})/第${n + 1}章_(${id(100 + n)}).txt`,
  content: prose(TEXT),
}));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
async function time(run) {
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const start = performance.now();
    await run();
    times.push(performance.now() - start);
  }
  return median(times);
}

const archive = await writeBookArchive(files);
const lenient = new TextDecoder();
const floor = await time(() => Object.values(unzipSync(archive)).map((bytes) => lenient.decode(bytes)));
const read = await time(() => readBookArchive(archive));
const write = await time(() => writeBookArchive(files));
if (readBookArchive(archive).length !== CHAPTERS) throw new Error('the archive did not read back whole');

const megabytes = (files.reduce((sum, file) => sum + Buffer.byteLength(file.content), 0) / 2 ** 20).toFixed(1);
console.log(`\nbook archive: ${CHAPTERS} chapters of ${TEXT} characters (${megabytes} MiB of text, zip ${(archive.length / 2 ** 20).toFixed(1)} MiB), medians of ${RUNS} runs\n`);
console.log(`  read for import (checked)    ${read.toFixed(1).padStart(8)} ms`);
console.log(`  floor: unchecked unzip       ${floor.toFixed(1).padStart(8)} ms`);
console.log(`  checked / floor              ${(read / floor).toFixed(2).padStart(8)}×   goal: within ${GOAL}×`);
console.log(`  zip for export               ${write.toFixed(1).padStart(8)} ms`);
