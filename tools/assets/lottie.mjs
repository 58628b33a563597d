// Building blocks of the Lottie JSON animations the kit ships: keyframe easings, layer transforms,
// shape layers and their shapes, fills and strokes.

export const still = (k) => ({ a: 0, k });
export const linear = { i: { x: [1], y: [1] }, o: { x: [0], y: [0] } };
export const eased = { i: { x: [0.42], y: [1] }, o: { x: [0.58], y: [0] } };

/** A layer's transform: `position` (a keyframed [x, y, 0]), `opacity` and `scale` keyframed values. */
export const transform = (opacity, scale, position) => ({
  o: opacity,
  r: still(0),
  p: position,
  a: still([0, 0, 0]),
  s: scale,
});

const shapeTransform = { ty: 'tr', p: still([0, 0]), a: still([0, 0]), s: still([100, 100]), r: still(0), o: still(100), sk: still(0), sa: still(0) };

/** A group of shapes with their fill and stroke, drawn in place. */
export const group = (name, items) => ({ ty: 'gr', nm: name, it: [...items, shapeTransform] });

/** A shape layer of one group holding `items`, shown from frame 0 to `period`. */
export function layer(index, name, period, ks, items) {
  return { ddd: 0, ind: index, ty: 4, nm: name, sr: 1, ks, ao: 0, shapes: [group(name, items)], ip: 0, op: period, st: 0, bm: 0 };
}

export const ellipse = (width, height = width, position = [0, 0]) => ({ ty: 'el', d: 1, nm: 'ellipse', s: still([width, height]), p: still(position) });
export const rectangle = (width, height, radius, position = [0, 0]) => ({ ty: 'rc', d: 1, nm: 'rectangle', s: still([width, height]), p: still(position), r: still(radius) });
export const fill = (rgb, opacity) => ({ ty: 'fl', nm: 'fill', c: still([...rgb, 1]), o: still(opacity), r: 1 });
export const stroke = (rgb, width) => ({ ty: 'st', nm: 'stroke', c: still([...rgb, 1]), o: still(100), w: still(width), lc: 2, lj: 2 });

/** `color` as Lottie's 0-to-1 channels. */
export const channels = (hex) => [1, 3, 5].map((at) => Math.round((parseInt(hex.slice(at, at + 2), 16) / 255) * 1000) / 1000);
