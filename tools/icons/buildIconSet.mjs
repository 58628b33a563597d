// Builds the icon records from the glyph table: each glyph's paths, scaled from the 24-unit grid
// of @tabler/icons (and of our own drawings) into the 1024-unit box the records are drawn in.
//
// Outline glyphs stay stroked paths, their stroke width scaled along (tabler's 2 units become
// 85.33): the renderer strokes them at the final pixel size, so lines stay even and crisp with
// exact round caps and joins, while turning each stroke into a filled outline would multiply
// the nodes and only approximate the round ends.
import { createRequire } from 'node:module';
import { drawings } from '../../web/design/icons/drawings.mjs';
import { glyphs } from '../../web/design/icons/glyphs.mjs';
import { transformPath } from './pathData.mjs';

const require = createRequire(import.meta.url);
const tabler = {
  outline: require('@tabler/icons/tabler-nodes-outline.json'),
  filled: require('@tabler/icons/tabler-nodes-filled.json'),
};
const tablerVersion = require('@tabler/icons/package.json').version;

const GRID = 24;
const BOX = 1024;
const UNIT = BOX / GRID;
const CURRENT = 'currentColor';

const outlineAttrs = (color, strokeWidth) => ({
  fill: 'none',
  stroke: color,
  strokeWidth,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
});
const filledAttrs = (color) => ({ fill: color, stroke: 'none' });

const fail = (message) => {
  throw new Error(message);
};

/** The paths of one glyph reference, in the 24-unit grid, each with its own attribute overrides. */
function source(glyph) {
  const [prefix, name] = glyph.includes(':') ? glyph.split(':') : ['outline', glyph];
  if (prefix === 'own') {
    const drawing = drawings[name];
    if (!drawing) fail(`no drawing "${name}"`);
    return { kind: drawing.kind, paths: drawing.paths.map((d) => ({ d, own: {} })) };
  }
  const nodes = tabler[prefix]?.[name];
  if (!nodes) fail(`@tabler/icons has no ${prefix} icon "${name}"`);
  return {
    kind: prefix,
    paths: nodes
      // Tabler's transparent 24×24 frame only sizes the icon.
      .filter(([, attrs]) => !(attrs.stroke === 'none' && attrs.fill === 'none'))
      .map(([, { d, ...own }]) => ({ d, own })),
  };
}

function layerPaths({ glyph, scale = 1, at = [0, 0], only, color = CURRENT, thinStroke = false }) {
  const { kind, paths } = source(glyph);
  // Strokes keep tabler's 2-unit weight at any scale unless the layer thins them with itself.
  const strokeWidth = 2 * UNIT * (thinStroke ? scale : 1);
  const base = kind === 'filled' ? filledAttrs(color) : outlineAttrs(color, strokeWidth);
  const picked = only
    ? only.map((index) => paths[index] ?? fail(`"${glyph}" has no path ${index}`))
    : paths;
  return picked.map(({ d, own }) => {
    const attrs = { ...base };
    // Tabler marks some parts of an outline icon as solid (dots, small discs).
    if (own.fill) attrs.fill = own.fill === CURRENT ? color : own.fill;
    if (own.stroke) attrs.stroke = own.stroke === CURRENT ? color : own.stroke;
    if (own.opacity) attrs.opacity = Number(own.opacity);
    return {
      d: transformPath(d, { scale: scale * UNIT, dx: at[0] * UNIT, dy: at[1] * UNIT }),
      attrs,
    };
  });
}

function record(name, glyph) {
  const layers = typeof glyph === 'string' ? [{ glyph }] : glyph.layers;
  const paths = layers.flatMap(layerPaths);
  return {
    icon: { paths: paths.map((p) => p.d), attrs: paths.map((p) => p.attrs), width: BOX },
    properties: { name },
  };
}

/** The whole set, in the order of the glyph table. */
export function buildIconSet() {
  return {
    generatorSource: `tools/icons (@tabler/icons ${tablerVersion})`,
    IcoMoonType: 'selection',
    icons: Object.entries(glyphs).map(([name, glyph]) => record(name, glyph)),
  };
}
