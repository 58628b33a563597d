// Fails when a module of the page imports from a layer above its own. The layers, top to bottom:
// app/ → the screens' subsystems → shell/ → design/ and data/ → foundation/. Screen folders share
// a layer; one may use another's modules, but its screens only through the router.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = fileURLToPath(new URL('../web', import.meta.url));
const screens = 3;
const rank = { app: 4, editor: screens, books: screens, stats: screens, account: screens, settings: screens, shell: 2, design: 1, data: 1, foundation: 0 };

const sources = (dir) =>
  readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sources(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [path] : [];
  });

/** The relative module names a source imports or re-exports, statically or dynamically. */
const importedNames = (text) =>
  [...text.matchAll(/^\s*(?:import|export)\b[^'"]*?['"](\.[^'"]+)['"]|\bimport\(\s*['"](\.[^'"]+)['"]\s*\)/gm)].map((match) => match[1] ?? match[2]);

const layerOf = (path) => relative(web, path).split('/')[0];

const faults = [];
for (const file of sources(web)) {
  const from = layerOf(file);
  if (!(from in rank)) continue;
  for (const name of importedNames(readFileSync(file, 'utf8'))) {
    const target = resolve(dirname(file), name);
    const to = layerOf(target);
    if (!(to in rank) || to === from) continue;
    const up = rank[to] > rank[from];
    const otherScreens = rank[to] === screens && rank[from] === screens && /Screen$/.test(target);
    if (up || otherScreens) faults.push(`web/${relative(web, file)} imports ${name}`);
  }
}
if (faults.length > 0) {
  console.error(`Imports that point up a layer, or at another screen folder's screens:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
